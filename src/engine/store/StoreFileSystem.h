#pragma once

// Where the store's files live beyond the process. On the desktop that is the disk, which SQLite itself
// keeps in step. In a browser the files are in memory, mirrored to the browser's persistent storage by
// the page: Persist asks for that mirroring (it runs later; several calls in a row make one).
class StoreFileSystem {
  public:
    static void Persist();
};
