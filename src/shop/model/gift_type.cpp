/*
 * Maps a gift's type to the message queue's pop-up type in one switch, with no state and no side
 * effects. The two enumerations are separate, so the pairs are spelled out rather than cast from
 * one number to the other. A type without a case comes back as an empty optional, which a caller
 * has to test before it uses the value.
 */
#include "shop/model/gift_type.h"

// The optional keeps "no pop-up" apart from every queue type, so no enumerator has to stand for
// it. GiftType::SevenDayGift, for example, has no case and yields nullopt; the handler of
// SCGiftSignInInit queues that pop-up directly.
std::optional<MessageQueueType> PopUpOf(GiftType type) {
  using PopUp = MessageQueueType;
  switch (type) {
    case GiftType::NewbieGift: return PopUp::NewbieGift;
    // This pair and CalendarGift's are the two whose names differ, so the mapping can't be
    // replaced by matching names.
    case GiftType::FirstPay: return PopUp::FirstPayGift;
    case GiftType::FantasticOpening: return PopUp::FantasticOpening;
    case GiftType::VipGift: return PopUp::VipGift;
    case GiftType::Diamond1Gift: return PopUp::Diamond1Gift;
    case GiftType::Diamond2Gift: return PopUp::Diamond2Gift;
    case GiftType::Diamond3Gift: return PopUp::Diamond3Gift;
    case GiftType::Diamond4Gift: return PopUp::Diamond4Gift;
    case GiftType::TalentGift: return PopUp::TalentGift;
    case GiftType::ElementGift: return PopUp::ElementGift;
    case GiftType::MonthlyGift: return PopUp::MonthlyGift;
    case GiftType::CarnivalGift: return PopUp::CarnivalGift;
    case GiftType::ArtifactGift: return PopUp::ArtifactGift;
    case GiftType::PubGift: return PopUp::PubGift;
    case GiftType::TokenGift: return PopUp::TokenGift;
    case GiftType::MythologyGift: return PopUp::MythologyGift;
    case GiftType::MopItemGift: return PopUp::MopItemGift;
    case GiftType::HeroAscendedGift: return PopUp::HeroAscendedGift;
    case GiftType::CollectionGift: return PopUp::CollectionGift;
    case GiftType::SpringFestivalGift: return PopUp::SpringFestivalGift;
    case GiftType::OneYearGift: return PopUp::OneYearGift;
    case GiftType::BlackFridayGift: return PopUp::BlackFridayGift;
    case GiftType::HeroTrainGift: return PopUp::HeroTrainGift;
    case GiftType::HeroGift: return PopUp::HeroGift;
    case GiftType::HeroUltimateTrainGift: return PopUp::HeroUltimateTrainGift;
    case GiftType::ChristmasGift: return PopUp::ChristmasGift;
    case GiftType::NewYearsGift: return PopUp::NewYearsGift;
    case GiftType::DuplexGift: return PopUp::DuplexGift;
    // Goes to CalendarNewGift: the queue type has another name than the gift type.
    case GiftType::CalendarGift: return PopUp::CalendarNewGift;
    case GiftType::S2ChallengeGift: return PopUp::S2ChallengeGift;
    case GiftType::ChallengeGift: return PopUp::ChallengeGift;
    case GiftType::TavernChallengeGift: return PopUp::TavernChallengeGift;
    case GiftType::RadodivTowerGift: return PopUp::RadodivTowerGift;
    case GiftType::NewRadodivTowerGift: return PopUp::NewRadodivTowerGift;
    case GiftType::NewMonthlyRaceGift: return PopUp::NewMonthlyRaceGift;
    case GiftType::ValhollGift1: return PopUp::ValhollGift1;
    case GiftType::ValhollGift2: return PopUp::ValhollGift2;
    case GiftType::ResourcesGift: return PopUp::ResourcesGift;
    case GiftType::ResourcesFoodGift: return PopUp::ResourcesFoodGift;
    case GiftType::ResourcesIronGift: return PopUp::ResourcesIronGift;
    case GiftType::ResourcesOreGift: return PopUp::ResourcesOreGift;
    case GiftType::MilitaryExpGift: return PopUp::MilitaryExpGift;
    case GiftType::OptionalGift: return PopUp::OptionalGift;
    case GiftType::AnniversaryGift: return PopUp::AnniversaryGift;
    case GiftType::AllianceGift: return PopUp::AllianceGift;
    case GiftType::S2EventGift: return PopUp::S2EventGift;
    case GiftType::MonthEventGift: return PopUp::MonthEventGift;
    case GiftType::TavernEventGift: return PopUp::TavernEventGift;
    case GiftType::RadodivEventGift: return PopUp::RadodivEventGift;
    case GiftType::ClimbGift: return PopUp::ClimbGift;
    // Catches numbers that the enumeration doesn't name as well. Because a default is present,
    // compilers don't usually warn of an enumerator without a case: a new gift type gets no pop-up
    // until its pair is added above.
    default: return std::nullopt;
  }
}
