// A disk that fills up on demand, for the files that SQLite opens.
#pragma once

// From the first call on, SQLite opens its files through a layer of this process, which passes
// everything through but, while the disk is full, fails every write as a full disk does. Call it
// before the databases of the test are opened.
void FillDisk(bool full);
