#pragma once

// Registers the developer components of core/ and util/.
void RegisterUtil();
