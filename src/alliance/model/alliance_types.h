// The kinds that the alliance's records, tables and messages share. On the wire an alliance is a
// "league".
#pragma once

enum class AllianceType { None, Open, InviteOnly };

// A smaller number is a higher rank.
enum class AllianceMemberType { None, Leader, CoLeader, Elder, Member };

enum class AllianceJurisdiction {
  Leave = 1,
  AllianceChat = 2,
  Invite = 4,
  Kick = 8,
  Recell = 16,
  AllianceSetting = 32,
  ChangeRank = 128,
  AllianceActive = 256,
  Transfer = 512,
};

// What the player is told; alliance_notification_model.cpp has the text of each.
enum class AllianceError {
  None,
  CreateError1,
  CreateError2,
  CreateError3,
  CreateError4,
  CreateError5,
  CreateError6,
  JoinError1,
  TitanError1,
  TitanError2,
  TitanError3,
  TitanError4,
  Error1,
  Error2,
  Error3,
  Error4,
  Error5,
  Error6,
  Error7,
  Error8,
  Error9,
  Error10,
  Error11,
  Error12,
  Error13,
  Error14,
  Error15,
  Error16,
  Error17,
  Error18,
  Error19,
  Error20,
  Error21,
  Error22,
  Error23,
};

// The types of SCLeagueNotice.
enum class AllianceNotice { kAccepted = 1, kRemoved, kLeaderRecalled, kBoardMessage, kLeftWar };
