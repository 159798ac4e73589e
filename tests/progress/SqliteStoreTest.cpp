/*
 * Exercises the SQLite-backed store against real files in temporary folders. Most tests open a
 * store, change values, let it flush or be destroyed, and then judge the outcome through a second
 * store, the raw bytes of the file or a separate SQLite connection. Since destruction also saves
 * and closes, inner scopes and reset() mark where a session ends. Damaged, foreign, newer, locked
 * and unwritable files are prepared by hand, and child processes stand in for crashes. The log is
 * passed as a stream so that tests can check the number of lines as well as their wording.
 */
#include "progress/SqliteStore.h"

#include "FullDisk.h"
#include "TempFolder.h"
#include "progress/Keys.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <grp.h>
#include <iterator>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace wm {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

fs::path dbFile(const TempFolder& folder) { return folder.path() / SqliteStore::kFileName; }

void writeBytes(const fs::path& file, const std::string& bytes) {
    // Truncates, so this replaces a database that already exists; binary mode keeps the bytes
    // exactly as given.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string readBytes(const fs::path& file) {
    // A file that cannot be opened reads as empty, so comparing two reads does not show whether
    // the file exists.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> asideFiles(const TempFolder& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        // Matches part of the name, so a log moved along with its database, ending in "-wal",
        // counts as a file of its own.
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
            found.push_back(entry.path());
        }
    }
    return found;
}

// Counts the rows of the file through a connection of its own.
int rowsOnDisk(const fs::path& file) {
    sqlite3* db = nullptr;
    // Stays -1 if the file cannot be opened or has no progress table, which no expected row count
    // equals.
    int count = -1;
    if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM progress", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            count = sqlite3_column_int(stmt, 0);
        }
        sqlite3_finalize(stmt);
    }
    // SQLite usually hands out a connection even when opening fails, so it is closed on both
    // paths; closing a null one does nothing.
    sqlite3_close(db);
    return count;
}

TEST(SqliteStore, FreshFolderServesDefaults) {
    TempFolder folder;
    std::ostringstream log;
    // Neither folder exists yet, so open() has to create the whole path.
    const fs::path nested = folder.path() / "data" / "wildmane";
    auto store = SqliteStore::open(nested, log);
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->isPersistent());
    EXPECT_TRUE(fs::exists(nested / "progress.sqlite3"));
    EXPECT_EQ(store->path(), nested / "progress.sqlite3");
    EXPECT_EQ(log.str(), "");
    EXPECT_EQ(store->getInt(keys::Cash, keys::kDefaultCash), 0);
    EXPECT_EQ(store->getText(keys::Name, keys::kDefaultName), "abc");
    EXPECT_EQ(store->getFloat(keys::HealthGameplay, keys::kDefaultHealthGameplay), 100.0f);
    // Called without a fallback, so this gives 0 although the game's default for Quality is 1: the
    // store knows nothing of the defaults in Keys.h.
    EXPECT_EQ(store->getInt(keys::Quality), 0);
    EXPECT_TRUE(store->keys().empty());
}

TEST(SqliteStore, PersistsAcrossReopen) {
    TempFolder folder;
    std::ostringstream log;
    {
        auto store = SqliteStore::open(folder.path(), log);
        store->setInt(keys::Cash, 2150);
        store->setInt(keys::busStatusKey(3), 1);
        // The smallest int, written as a difference because 2147483648 does not fit an int before
        // the minus sign is applied.
        store->setInt("Negative", -2147483647 - 1);
        store->setFloat(keys::Distance2, 0.1f);
        store->setFloat(keys::Experience, -0.0f);
        store->setFloat(keys::HealthGameplay, 3.4028235e38f);
        store->setText(keys::Name, "Ænne ✓ 騎手");
        store->setText(keys::HorseName, "");
        // The length is passed along so that the NUL is part of the value; a text bound or read as
        // a C string would come back as "a".
        store->setText("WithNul", std::string_view("a\0b", 3));
        store->setInt("Mixed", 4);
        store->setText("Mixed", "text now");
        store->flush();
        EXPECT_EQ(store->dirtyCount(), 0u);
        // Eleven writes but ten keys, since "Mixed" is written twice. The count comes from another
        // connection while the store is still open, so the flush must really have committed.
        EXPECT_EQ(rowsOnDisk(dbFile(folder)), 10); // durable before the store closes
    }
    auto store = SqliteStore::open(folder.path(), log);
    EXPECT_EQ(log.str(), "");
    EXPECT_EQ(store->dirtyCount(), 0u);
    EXPECT_EQ(store->getInt(keys::Cash), 2150);
    EXPECT_EQ(store->getInt("Bus3Status"), 1);
    EXPECT_EQ(store->getInt("Negative"), -2147483647 - 1);
    EXPECT_EQ(store->getFloat(keys::Distance2), 0.1f);
    // -0.0 equals 0.0 under ==, so only the sign bit proves that it was kept. The fallback is
    // positive, so a missing value would fail too.
    EXPECT_TRUE(std::signbit(store->getFloat(keys::Experience, 1.0f)));
    EXPECT_EQ(store->getFloat(keys::HealthGameplay), 3.4028235e38f);
    EXPECT_EQ(store->getText(keys::Name), "Ænne ✓ 騎手");
    EXPECT_EQ(store->getText(keys::HorseName, "x"), "");
    EXPECT_EQ(store->getText("WithNul"), std::string("a\0b", 3));
    EXPECT_EQ(store->find("Mixed"), StoredValue(std::string("text now")));
    // Kinds survive too.
    EXPECT_EQ(store->getFloat(keys::Cash, -1.0f), -1.0f);
    EXPECT_EQ(store->getInt(keys::Distance2, -1), -1);
    EXPECT_EQ(store->keys().size(), 10u);
}

TEST(SqliteStore, DestructorFlushes) {
    TempFolder folder;
    {
        auto store = SqliteStore::open(folder.path());
        store->setInt(keys::CurrentLevel, 7);
        store->setText(keys::LastChestOpen1, "638396640000000000");
        EXPECT_EQ(store->dirtyCount(), 2u);
        // no flush
    }
    // Closed cleanly: everything is in the one file, no log is left behind.
    EXPECT_FALSE(fs::exists(folder.path() / "progress.sqlite3-wal"));
    EXPECT_FALSE(fs::exists(folder.path() / "progress.sqlite3-shm"));
    auto store = SqliteStore::open(folder.path());
    EXPECT_EQ(store->getInt(keys::CurrentLevel, 1), 7);
    EXPECT_EQ(store->getText(keys::LastChestOpen1, "0"), "638396640000000000");
}

TEST(SqliteStore, FlushedValuesSurviveAProcessThatDiesWithoutClosing) {
    TempFolder folder;
    // The store is opened inside the child and not before the fork, because an SQLite connection
    // must not be carried into a forked process.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // No destructor runs: the file is left as a crash would leave it.
        auto store = SqliteStore::open(folder.path());
        store->setInt(keys::Cash, 1);
        store->setText(keys::Name, "Flushed");
        store->flush();
        store->setInt(keys::Cash, 2); // never flushed
        // _Exit skips destructors, so the store cannot save at the end as it normally would. The
        // code 3 tells a failed flush apart from values lost later.
        std::_Exit(store->lastFlushSucceeded() ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    std::ostringstream log;
    auto store = SqliteStore::open(folder.path(), log);
    EXPECT_EQ(log.str(), "");
    // The 2 was never flushed, so the last committed value is what the next session must see.
    EXPECT_EQ(store->getInt(keys::Cash), 1);
    EXPECT_EQ(store->getText(keys::Name), "Flushed");
}

// What scripts/crash-test checks of the game, on the store alone: a process killed at
// any moment leaves a file that opens without a word and holds every completion that
// the process reported after saving it. The kills fall at moments spread over the whole
// of a flush and the frames between two, as timed by the process's own reports.
TEST(SqliteStore, AProcessKilledAtAnyMomentKeepsEveryCompletionItReported) {
    // One folder serves all 40 rounds, so each child carries on from the level that the earlier
    // ones reached.
    TempFolder folder;
    // A fixed seed repeats the same draws, but the waits still differ from run to run because they
    // are scaled by the measured cycle.
    std::mt19937 random(7);
    for (int kill = 0; kill < 40; ++kill) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            std::ostringstream quiet;
            auto store = SqliteStore::open(folder.path(), quiet);
            for (int frame = 0;; ++frame) {
                // Leaves a change pending between flushes, so a kill can also fall while there are
                // unsaved values in memory.
                store->setFloat(keys::Distance2, static_cast<float>(frame)); // written every frame
                if (frame % 10 == 0) {
                    const int level = store->getInt(keys::CurrentLevel, 1) + 1;
                    store->setInt(keys::CurrentLevel, level);
                    store->flush();
                    // Reported only after the flush, so a level that arrives in the pipe is one
                    // the child believed to be saved. Reporting earlier would let a kill between
                    // the two look like lost progress.
                    if (::write(fds[1], &level, sizeof level) != sizeof level) std::_Exit(1); // reported
                }
            }
        }
        ::close(fds[1]);
        // Two reports apart: how long one flush and its frames take here.
        int reported = 1;
        // Blocks until the child's first flush is done, so the time taken to open the store does
        // not count towards the cycle measured next.
        ASSERT_EQ(::read(fds[0], &reported, sizeof reported), static_cast<ssize_t>(sizeof reported));
        const auto first = std::chrono::steady_clock::now();
        ASSERT_EQ(::read(fds[0], &reported, sizeof reported), static_cast<ssize_t>(sizeof reported));
        // The wait before the kill is drawn from 0 up to just under this length, so the kills
        // spread over a whole cycle. The lower bound of 1 keeps the remainder from dividing by
        // zero.
        const auto cycle =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - first);
        ::usleep(
            static_cast<useconds_t>(random() % static_cast<std::uint64_t>(std::max<std::int64_t>(1, cycle.count()))));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // Collects the reports still in the pipe and keeps the last. The loop ends because both
        // write ends are closed by now: the child is dead and the parent closed its own copy
        // before reading.
        for (int level = 0; ::read(fds[0], &level, sizeof level) == sizeof level;) reported = level;
        ::close(fds[0]);

        std::ostringstream log;
        auto store = SqliteStore::open(folder.path(), log);
        EXPECT_EQ(log.str(), "") << "after kill " << kill;
        EXPECT_FALSE(store->movedAside().has_value());
        // At least, not exactly: a child killed after the commit but before its report leaves a
        // level one higher than the last one reported.
        EXPECT_GE(store->getInt(keys::CurrentLevel, 1), reported) << "after kill " << kill;
    }
}

TEST(SqliteStore, LaterWritesOverwrite) {
    TempFolder folder;
    {
        auto store = SqliteStore::open(folder.path());
        store->setInt(keys::Cash, 1);
        store->flush();
        store->setInt(keys::Cash, 2);
        store->flush();
        // Left unflushed, so the third value reaches the file through the destructor.
        store->setInt(keys::Cash, 3);
    }
    auto store = SqliteStore::open(folder.path());
    EXPECT_EQ(store->getInt(keys::Cash), 3);
    EXPECT_EQ(store->keys().size(), 1u);
}

TEST(SqliteStore, ClearReachesTheFile) {
    TempFolder folder;
    {
        auto store = SqliteStore::open(folder.path());
        store->setInt("a", 1);
        store->setInt("b", 2);
    }
    {
        auto store = SqliteStore::open(folder.path());
        ASSERT_EQ(store->keys().size(), 2u);
        // Clearing and the new key are saved together when the store closes. Had only changed keys
        // been written, "a" and "b" would come back on the next opening.
        store->clear();
        store->setInt("c", 3);
    }
    auto store = SqliteStore::open(folder.path());
    EXPECT_EQ(store->keys(), std::vector<std::string>{"c"});
}

// Every key of the game (and extras up to sixty at least) is written in one transaction.
TEST(SqliteStore, EveryKeyDirtyAtOnceInOneTransaction) {
    TempFolder folder;
    std::ostringstream log;
    auto store = SqliteStore::open(folder.path(), log);
    int n = 0;
    for (const keys::KeyInfo& info : keys::kFixedKeys) {
        switch (info.kind) {
        // The values number the keys in table order, so the check further down that Cash is 1
        // relies on Cash coming first in kFixedKeys.
        case keys::Kind::Int: store->setInt(info.name, ++n); break;
        case keys::Kind::Float: store->setFloat(info.name, static_cast<float>(++n) + 0.5f); break;
        case keys::Kind::Text: store->setText(info.name, "text " + std::to_string(++n)); break;
        }
    }
    for (int horse = keys::kFirstBuyableHorse; horse <= keys::kLastHorse; ++horse) {
        store->setInt(keys::busStatusKey(horse), 1);
    }
    store->setInt(keys::skillLockedKey(2), 1);
    // Tops the number up to 60 only if the game's own keys fall short, so the test keeps its size
    // should keys be removed.
    for (int i = 0; store->dirtyCount() < 60; ++i) {
        store->setInt("Extra" + std::to_string(i), i);
    }
    const std::size_t dirty = store->dirtyCount();
    ASSERT_GE(dirty, 60u);

    const auto before = store->committedFlushes();
    store->flush();
    // One more commit for all the keys together. A transaction per key would raise the counter by
    // as many as there are keys, and a crash in between could save only some of them.
    EXPECT_EQ(store->committedFlushes(), before + 1);
    EXPECT_EQ(store->dirtyCount(), 0u);
    EXPECT_TRUE(store->lastFlushSucceeded());
    EXPECT_EQ(rowsOnDisk(dbFile(folder)), static_cast<int>(dirty));

    store->flush(); // nothing dirty: no transaction at all
    // An empty flush must not count as a commit, or a caller could not use the counter to see when
    // something was saved.
    EXPECT_EQ(store->committedFlushes(), before + 1);
    EXPECT_EQ(log.str(), "");

    store.reset();
    auto reopened = SqliteStore::open(folder.path(), log);
    EXPECT_EQ(reopened->keys().size(), dirty);
    EXPECT_EQ(reopened->getInt(keys::Cash), 1);
    EXPECT_EQ(reopened->getInt("Bus6Status"), 1);
    EXPECT_EQ(reopened->getInt("SkillLocked2"), 1);
}

// Builds the local time in the form used for the names of files moved aside, such as
// 20240131-235959. strftime returns the number of characters written, which serves as the string's
// length.
std::string localStamp(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    return std::string(text, std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local));
}

TEST(SqliteStore, CorruptFileIsMovedAsideAndDefaultsServed) {
    TempFolder folder;
    const std::string garbage = "this is not an SQLite database, just some bytes \x01\x02\x03\xff";
    writeBytes(dbFile(folder), garbage);
    // A log and an index beside the broken file. Left in place, they would be taken for those of
    // the fresh database that gets the same name.
    writeBytes(folder.path() / "progress.sqlite3-wal", "log of the broken file");
    writeBytes(folder.path() / "progress.sqlite3-shm", "index of the broken file");

    std::ostringstream log;
    {
        auto store = SqliteStore::open(folder.path(), log);
        EXPECT_TRUE(store->isPersistent());
        ASSERT_TRUE(store->movedAside().has_value());
        const std::string asideName = store->movedAside()->filename().string();
        EXPECT_TRUE(std::regex_match(asideName, std::regex(R"(progress\.sqlite3\.corrupt-\d{8}-\d{6})"))) << asideName;
        // Compared byte for byte, so the player's broken file stays available for a later rescue.
        EXPECT_EQ(readBytes(*store->movedAside()), garbage); // kept as it was
        // Its log went with it (under the name SQLite looks for), its index was dropped.
        fs::path asideLog = *store->movedAside();
        asideLog += "-wal";
        EXPECT_EQ(readBytes(asideLog), "log of the broken file");
        // The fresh database may have an index of its own under this name while it is open, so
        // finding the file is fine; only the old content must be gone.
        EXPECT_FALSE(fs::exists(folder.path() / "progress.sqlite3-shm") &&
                     readBytes(folder.path() / "progress.sqlite3-shm") == "index of the broken file");

        // One clear line naming both files.
        const std::string message = log.str();
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        EXPECT_NE(message.find("could not be read"), std::string::npos) << message;
        EXPECT_NE(message.find(asideName), std::string::npos) << message;
        EXPECT_NE(message.find("default"), std::string::npos) << message;

        EXPECT_EQ(store->getInt(keys::Cash, keys::kDefaultCash), 0);
        EXPECT_EQ(store->getText(keys::Name, keys::kDefaultName), "abc");
        EXPECT_TRUE(store->keys().empty());
        // Not flushed here; the next opening shows that the replacement file is saved to when the
        // store closes.
        store->setInt(keys::Cash, 500);
    }
    // The fresh file works.
    std::ostringstream second;
    auto store = SqliteStore::open(folder.path(), second);
    EXPECT_EQ(second.str(), "");
    EXPECT_FALSE(store->movedAside().has_value());
    EXPECT_EQ(store->getInt(keys::Cash), 500);
    EXPECT_EQ(asideFiles(folder).size(), 2u); // the file and its log
}

TEST(SqliteStore, AsideNameTakesACounterWhenTaken) {
    TempFolder folder;
    // Occupy the plain names of the next few seconds.
    const std::time_t now = std::time(nullptr);
    // The store takes the time itself, perhaps a second or more after `now`. Filling the names
    // from now to now + 4 makes the plain one taken in whichever of those seconds it looks.
    for (int s = 0; s < 5; ++s) {
        writeBytes(folder.path() / ("progress.sqlite3.corrupt-" + localStamp(now + s)), "older");
    }
    writeBytes(dbFile(folder), std::string(4096, '\x5a'));
    std::ostringstream log;
    auto store = SqliteStore::open(folder.path(), log);
    ASSERT_TRUE(store->movedAside().has_value());
    const std::string name = store->movedAside()->filename().string();
    // The first free name after the plain one ends in "-2"; no older file may be overwritten.
    EXPECT_TRUE(std::regex_match(name, std::regex(R"(progress\.sqlite3\.corrupt-\d{8}-\d{6}-2)"))) << name;
    EXPECT_EQ(readBytes(*store->movedAside()), std::string(4096, '\x5a'));
    // Five prepared files and the one just moved. No log stood beside the database this time, so
    // nothing else was moved.
    EXPECT_EQ(asideFiles(folder).size(), 6u);
}

TEST(SqliteStore, DatabaseOfAnotherSchemaIsMovedAside) {
    TempFolder folder;
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(dbFile(folder).string().c_str(), &db), SQLITE_OK);
        // A healthy SQLite file that belongs to some other program: it passes as a database and is
        // turned down only for its tables.
        ASSERT_EQ(
            sqlite3_exec(db, "CREATE TABLE something(x); INSERT INTO something VALUES(1)", nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(db);
    }
    std::ostringstream log;
    auto store = SqliteStore::open(folder.path(), log);
    EXPECT_TRUE(store->movedAside().has_value());
    EXPECT_NE(log.str().find("not a Wildmane progress database"), std::string::npos) << log.str();
    EXPECT_TRUE(store->keys().empty());
    store->setInt(keys::Cash, 1);
    // The flush must succeed on the new file that replaced the foreign one, so the expected table
    // has to exist there.
    store->flush();
    EXPECT_TRUE(store->lastFlushSucceeded());
}

// Runs SQL on the file through a connection of its own.
void runSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // ASSERT returns only from this helper and not from the test that calls it, so the caller goes
    // on even if the file could not be opened.
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    // SQLite allocates the message and leaves it to the caller, hence sqlite3_free. It stays null
    // on success, so it is not streamed directly.
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "") << sql;
    sqlite3_free(error);
    sqlite3_close(db);
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // An empty text gives no lines, and a last line without a newline still counts, so the size
    // can be compared with the number of messages.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(SqliteStore, ARowThisGameDoesNotWriteIsSkippedAndTheRestIsUsed) {
    const struct {
        const char* what;
        // The three columns of a progress row: key, kind and value. As the cases show, 0 stands
        // for an integer, 1 for a float and 2 for a text.
        const char* row;
    } cases[] = {
        {"an unknown kind", "'Unread', 9, 1"},
        {"a kind that is not a number", "'Unread', 'int', 1"},
        {"an integer kind holding text", "'Unread', 0, 'ten'"},
        {"an integer kind holding a float", "'Unread', 0, 2.5"},
        {"an integer beyond 32 bits", "'Unread', 0, 4294967296"},
        {"a float beyond a float's range", "'Unread', 1, 1e300"},
        {"an infinite float", "'Unread', 1, 9e999"},
        {"a float kind holding text", "'Unread', 1, 'x'"},
        {"a text kind holding a blob", "'Unread', 2, x'00ff'"},
        {"a key that is a blob", "x'556e72656164', 0, 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        {
            auto store = SqliteStore::open(folder.path());
            store->setInt(keys::Cash, 10);
            store->setText(keys::Name, "Rider");
            store->setFloat(keys::Experience, 40.5f);
        }
        // Inserted by plain SQL, since the store's own setters cannot produce such a row.
        runSql(dbFile(folder), std::string("INSERT INTO progress VALUES(") + c.row + ")");

        std::ostringstream log;
        auto store = SqliteStore::open(folder.path(), log);
        EXPECT_TRUE(store->isPersistent());
        EXPECT_FALSE(store->movedAside().has_value());
        EXPECT_TRUE(asideFiles(folder).empty());
        EXPECT_EQ(store->getInt(keys::Cash), 10);
        EXPECT_EQ(store->getText(keys::Name), "Rider");
        EXPECT_EQ(store->getFloat(keys::Experience), 40.5f);
        // The bad row is left out of memory altogether, so it does not appear among the keys and
        // cannot be read as some default.
        EXPECT_EQ(store->keys().size(), 3u);
        const auto lines = linesOf(log.str());
        ASSERT_EQ(lines.size(), 1u) << log.str();
        EXPECT_NE(lines[0].find("skipped"), std::string::npos) << lines[0];
        // The blob key is the one case that starts with x instead of a quote. It has no text to
        // quote, so the message describes it; the others must name the key.
        EXPECT_NE(lines[0].find(c.row[0] == 'x' ? "key is a blob" : "\"Unread\""), std::string::npos) << lines[0];

        // Saving goes on; the row stays in the file for whatever wrote it.
        store->setInt(keys::Cash, 20);
        store->flush();
        EXPECT_TRUE(store->lastFlushSucceeded());
        // Three rows of ours and the skipped one. A save that rewrote the table from memory would
        // leave 3 and destroy the fourth.
        EXPECT_EQ(rowsOnDisk(dbFile(folder)), 4);
    }
}

TEST(SqliteStore, ReadFileReadsWhatItCanAndWritesNothing) {
    using Status = SqliteStore::FileContents::Status;
    TempFolder folder;
    {
        auto store = SqliteStore::open(folder.path());
        store->setInt(keys::Cash, 10);
        store->setText(keys::Name, "Rider");
    }
    runSql(dbFile(folder), "INSERT INTO progress VALUES('Unread', 7, 1)");
    const fs::path garbage = folder.path() / "garbage";
    writeBytes(garbage, std::string(5000, 'g'));
    const fs::path empty = folder.path() / "empty";
    // SQLite takes a file of no bytes as an empty database, so it counts as read with no rows and
    // not as broken.
    writeBytes(empty, "");
    const struct {
        fs::path file;
        // Broken means that the content is not a database, Unreadable that there was nothing to
        // read; only a status of Read comes without a reason.
        Status status;
        std::size_t rows;
        std::size_t skipped;
    } cases[] = {
        {dbFile(folder), Status::Read, 2, 1},
        {empty, Status::Read, 0, 0},
        {garbage, Status::Broken, 0, 0},
        {folder.path() / "missing", Status::Unreadable, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.filename().string());
        const std::string before = readBytes(c.file);
        std::ostringstream log;
        const SqliteStore::FileContents contents = SqliteStore::readFile(c.file, log);
        // The reason is streamed so that an unexpected status explains itself.
        EXPECT_EQ(contents.status, c.status) << contents.reason;
        EXPECT_EQ(contents.reason.empty(), c.status == Status::Read) << contents.reason;
        EXPECT_EQ(contents.rows.size(), c.rows);
        EXPECT_EQ(contents.skipped.size(), c.skipped);
        EXPECT_EQ(linesOf(log.str()).size(), c.skipped) << log.str();
        // For the missing file both reads are empty even if one had been created, so the check
        // after the loop asks for its existence.
        EXPECT_EQ(readBytes(c.file), before);
    }
    EXPECT_FALSE(fs::exists(folder.path() / "missing"));
}

TEST(SqliteStore, NonFiniteFloatIsRefusedAndEverythingElseIsSaved) {
    for (const float bad : {std::nanf(""), HUGE_VALF, -HUGE_VALF}) {
        SCOPED_TRACE(bad);
        TempFolder folder;
        std::ostringstream log;
        {
            auto store = SqliteStore::open(folder.path(), log);
            store->setFloat(keys::Experience, 12.5f);
            // Saved first, so that the old value is in the file as well as in memory when the bad
            // one is refused.
            store->flush();
            store->setInt(keys::Cash, 5000);
            store->setFloat(keys::Experience, bad);
            store->setFloat(keys::Distance2, bad); // never held a value
            store->setInt(keys::CurrentLevel, 3);
            EXPECT_EQ(store->getFloat(keys::Experience), 12.5f);
            EXPECT_FALSE(store->find(keys::Distance2).has_value());
            // Cash and CurrentLevel. The two refused writes mark nothing, so they cannot make the
            // flush of the good values fail.
            EXPECT_EQ(store->dirtyCount(), 2u);
            store->flush();
            EXPECT_TRUE(store->lastFlushSucceeded());
        }
        const auto lines = linesOf(log.str());
        // One line for each refusal. Distance2 held nothing before, so its line is checked only
        // for the key.
        ASSERT_EQ(lines.size(), 2u) << log.str();
        EXPECT_NE(lines[0].find("\"Experience\""), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("keeping 12.5"), std::string::npos) << lines[0];
        EXPECT_NE(lines[1].find("\"Distance2\""), std::string::npos) << lines[1];

        auto store = SqliteStore::open(folder.path());
        EXPECT_EQ(store->getInt(keys::Cash), 5000);
        EXPECT_EQ(store->getInt(keys::CurrentLevel, 1), 3);
        EXPECT_EQ(store->getFloat(keys::Experience), 12.5f);
        EXPECT_FALSE(store->find(keys::Distance2).has_value());
    }
}

TEST(SqliteStore, AFileOfANewerGameIsLeftUntouchedAndPlayedFromMemory) {
    const struct {
        const char* what;
        const char* change;
        // What the player sees: the saved 700 if the table can still be read, otherwise the
        // default of 0.
        int cash;
    } cases[] = {
        {"its values in a table like ours", "PRAGMA user_version = 2", 700},
        {"a table this game cannot read", "ALTER TABLE progress RENAME TO progress2; PRAGMA user_version = 2", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        {
            auto store = SqliteStore::open(folder.path());
            store->setInt(keys::Cash, 700);
        }
        runSql(dbFile(folder), c.change);
        // Taken after the version was changed, so the comparison at the end covers only what the
        // store does.
        const std::string before = readBytes(dbFile(folder));

        std::ostringstream log;
        {
            auto store = SqliteStore::open(folder.path(), log);
            EXPECT_FALSE(store->isPersistent());
            EXPECT_FALSE(store->movedAside().has_value());
            EXPECT_EQ(store->getInt(keys::Cash), c.cash);
            const auto lines = linesOf(log.str());
            ASSERT_EQ(lines.size(), 1u) << log.str();
            EXPECT_NE(lines[0].find("newer version of the game (schema version 2)"), std::string::npos) << lines[0];
            EXPECT_NE(lines[0].find("untouched"), std::string::npos) << lines[0];
            store->setInt(keys::Cash, 900);
            // Nothing may be written, since a newer game may store things this one does not
            // understand and would damage.
            store->flush();
        }
        EXPECT_EQ(readBytes(dbFile(folder)), before);
        EXPECT_TRUE(asideFiles(folder).empty());
        // Checked after the scope because the store names the unsaved values when it is destroyed.
        // `log` lives outside the scope for the same reason.
        EXPECT_NE(log.str().find("Cash = 900"), std::string::npos) << log.str(); // named at quit
    }
}

// A full disk: SQLite cannot make the index of the file's log, so the file cannot be
// opened for writing. The intact file is read and played from, left as it is, said once;
// once there is room again, the next flush saves what the session changed.
TEST(SqliteStore, AFullDiskPlaysFromTheIntactFileAndSavesOnceThereIsRoom) {
    TempFolder folder;
    {
        auto store = SqliteStore::open(folder.path());
        store->setInt(keys::Cash, 700);
        store->setInt(keys::TotalLevels, 6);
        store->setText(keys::Name, "Rider");
    }
    const std::string before = readBytes(dbFile(folder));
    // Created after the first session, which uses the real disk, and before the stores below,
    // which are therefore destroyed first. A connection must not outlive the file system it was
    // opened on.
    test::FullDisk disk;
    disk.setFull(true);
    std::ostringstream log;
    {
        auto store = SqliteStore::open(folder.path(), log);
        // The store starts without a writable connection, yet it serves the saved values instead
        // of the defaults.
        EXPECT_FALSE(store->isPersistent());
        EXPECT_EQ(store->getInt(keys::Cash), 700);
        EXPECT_EQ(store->getInt(keys::TotalLevels), 6);
        EXPECT_EQ(store->getText(keys::Name), "Rider");
        store->setInt(keys::Cash, 1700);
        store->flush();
        // A time far in the future makes a timed flush due at once. It fails quietly like the
        // flush above, since the log still has a single line.
        store->maybeFlush(1e6);
        EXPECT_TRUE(store->hasUnsavedChanges());
        EXPECT_EQ(readBytes(dbFile(folder)), before);
        const auto lines = linesOf(log.str());
        ASSERT_EQ(lines.size(), 1u) << log.str();
        // SQLITE_IOERR_SHMSIZE belongs to SQLite's family of I/O errors, which is why the text
        // speaks of a disk I/O error and not of a full disk.
        EXPECT_NE(lines[0].find("cannot be written (disk I/O error"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("playing from its values"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("not be saved until it can be written again"), std::string::npos) << lines[0];

        disk.setFull(false);
        store->setInt(keys::Diamond, 3);
        // Opens the file for writing again and saves all that is pending: Diamond, and also the
        // Cash set while the disk was full.
        store->flush();
        EXPECT_TRUE(store->isPersistent());
        EXPECT_FALSE(store->hasUnsavedChanges());
    }
    // By the time of quitting nothing is unsaved, so the closing message that lists lost values
    // must not appear.
    EXPECT_EQ(log.str().find("could not be saved"), std::string::npos) << log.str();
    auto store = SqliteStore::open(folder.path());
    EXPECT_EQ(store->getInt(keys::Cash), 1700);
    EXPECT_EQ(store->getInt(keys::Diamond), 3);
    EXPECT_EQ(store->getInt(keys::TotalLevels), 6);
    EXPECT_EQ(store->getText(keys::Name), "Rider");
}

// Runs `read` in a child process that may write only what its user may write: as
// nobody when the tests run as root, whom file permissions do not stop. Returns what
// `read` returns.
std::string inUnprivilegedChild(const std::function<std::string()>& read) {
    int fds[2];
    if (::pipe(fds) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        constexpr uid_t kNobody = 65534;
        // The order matters: after setuid the process is no longer root and could not drop its
        // groups or change its group id.
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            std::_Exit(2);
        const std::string out = read();
        for (std::size_t sent = 0; sent < out.size();) {
            // write() may take only part of the text, so the loop sends the rest from where it
            // stopped.
            const ssize_t n = ::write(fds[1], out.data() + sent, out.size() - sent);
            if (n <= 0) std::_Exit(3);
            sent += static_cast<std::size_t>(n);
        }
        std::_Exit(0);
    }
    ::close(fds[1]);
    std::string out;
    char buffer[4096];
    // Reads to the end before waiting for the child. The other way round, a text larger than the
    // pipe's buffer would leave the child blocked in write and the parent in waitpid.
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Codes 2 and 3 tell a failed change of user from a failed write, and the status is shown when
    // the check fails.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    return out;
}

TEST(SqliteStore, AFileInAPlaceThatCannotBeWrittenIsReadAndPlayedFromMemory) {
    const struct {
        const char* what;
        bool crashed; // the last session died, leaving its log
        fs::perms folder;
        fs::perms files;
        // After the crash 800 exists only in the log beside the database, so reading the main file
        // alone would give the older 700.
        int cash;
    } cases[] = {
        {"a folder that cannot be written", false, fs::perms(0555), fs::perms(0644), 700},
        {"a folder that cannot be written, after a crash", true, fs::perms(0555), fs::perms(0444), 800},
        {"a file that cannot be written", false, fs::perms(0777), fs::perms(0444), 700},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        {
            auto store = SqliteStore::open(folder.path());
            store->setInt(keys::Cash, 700);
            store->setText(keys::Name, "Rider");
        }
        if (c.crashed) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                auto store = SqliteStore::open(folder.path());
                store->setInt(keys::Cash, 800);
                store->flush();
                // Without the destructor the log is not folded into the database, which is the
                // state this case needs.
                std::_Exit(0); // no destructor: the log stays
            }
            ::waitpid(child, nullptr, 0);
            ASSERT_TRUE(fs::exists(folder.path() / "progress.sqlite3-wal"));
        }
        // Applies to whatever is in the folder, so in the crash case the log and its index lose
        // their write permission too.
        for (const auto& entry : fs::directory_iterator(folder.path())) fs::permissions(entry.path(), c.files);
        fs::permissions(folder.path(), c.folder);
        const std::string before = readBytes(dbFile(folder));

        const std::string seen = inUnprivilegedChild([&] {
            std::ostringstream log;
            auto store = SqliteStore::open(folder.path(), log);
            // std::to_string turns the bool into 0 or 1. The first line of the text sums up the
            // store, and the log follows, so the parent expects exactly two lines.
            return "persistent " + std::to_string(store->isPersistent()) + ", cash " +
                   std::to_string(store->getInt(keys::Cash)) + ", name " + store->getText(keys::Name) + "\n" +
                   log.str();
        });
        // Entries can be removed only from a folder that can be written, so the permission is
        // given back before the temporary folder is cleaned up.
        fs::permissions(folder.path(), fs::perms(0755));

        const auto lines = linesOf(seen);
        ASSERT_EQ(lines.size(), 2u) << seen;
        EXPECT_EQ(lines[0], "persistent 0, cash " + std::to_string(c.cash) + ", name Rider");
        EXPECT_NE(lines[1].find("cannot be written"), std::string::npos) << lines[1];
        EXPECT_NE(lines[1].find("playing from its values"), std::string::npos) << lines[1];
        EXPECT_EQ(readBytes(dbFile(folder)), before);
        EXPECT_TRUE(asideFiles(folder).empty());
    }
}

// The store's diagnostics quote the file (keys, SQLite's messages); the file must not be
// able to add a line of its own to them or send the terminal a command.
TEST(SqliteStore, TextFromTheFileCannotForgeADiagnosticLine) {
    struct Case {
        const char* label;
        const char* sql; // run on a file that holds Cash
        bool flush;      // the text shows when a flush fails
    };
    // The texts carry a newline, to start a line of their own, and an escape character, to reach
    // the terminal. In the last case the NULL goes in while the column still allows it, and the
    // definition is changed afterwards; SQLite would refuse the row in the other order.
    const Case cases[] = {
        {"a key of a row that is not ours",
         "INSERT INTO progress VALUES('Cash' || char(10) || 'wildmane: forged' || char(27) || '[2J', 9, 1)", false},
        {"an error that a trigger in the file raises",
         "CREATE TRIGGER t BEFORE INSERT ON progress BEGIN "
         "SELECT RAISE(ABORT, 'x\nwildmane: forged\x1b[2J'); END",
         true},
        // A newer game's file is read without being written; its integrity check names the
        // column that breaks its NOT NULL.
        {"the integrity check of a newer game's file",
         "CREATE TABLE t(\"c\nwildmane: forged\x1b[2J\"); INSERT INTO t VALUES(NULL); "
         "PRAGMA writable_schema = ON; "
         "UPDATE sqlite_master SET sql = 'CREATE TABLE t(\"c\nwildmane: forged\x1b[2J\" NOT NULL)' WHERE name = 't'; "
         "PRAGMA writable_schema = OFF; PRAGMA user_version = 2",
         false},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        {
            // A normal session comes first, so the progress table exists when the SQL below
            // inserts into it or adds a trigger.
            auto store = SqliteStore::open(folder.path());
            store->setInt(keys::Cash, 10);
        }
        {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(dbFile(folder).string().c_str(), &db), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(db, c.sql, nullptr, nullptr, nullptr), SQLITE_OK) << c.label;
            sqlite3_close(db);
        }
        std::ostringstream log;
        auto store = SqliteStore::open(folder.path(), log);
        if (c.flush) {
            store->setInt(keys::Diamond, 1);
            store->flush();
            // The trigger must really stop the save, otherwise its text would never reach the log
            // and the checks below would prove nothing.
            ASSERT_FALSE(store->lastFlushSucceeded()) << c.label;
        }
        // The text has to appear, in a harmless form. Without this check a store that logged
        // nothing would pass the other two.
        EXPECT_NE(log.str().find("forged"), std::string::npos) << c.label << ": the text is quoted\n" << log.str();
        EXPECT_EQ(log.str().find('\x1b'), std::string::npos) << c.label << "\n" << log.str();
        std::istringstream lines(log.str());
        for (std::string line; std::getline(lines, line);)
            EXPECT_FALSE(line.starts_with("wildmane: forged")) << c.label << "\n" << log.str();
    }
}

TEST(SqliteStore, TruncatedDatabaseIsMovedAside) {
    TempFolder folder;
    {
        auto store = SqliteStore::open(folder.path());
        // 2000 values of 100 characters take more than 200,000 bytes, so the database spreads over
        // many pages.
        for (int i = 0; i < 2000; ++i) {
            store->setText("Key" + std::to_string(i), std::string(100, 'v'));
        }
    }
    const std::string bytes = readBytes(dbFile(folder));
    // Keeps the remaining half above 4096 bytes, so the file still starts with a proper SQLite
    // header and the damage shows only further in. It also proves that the data is in the main
    // file and not in a log.
    ASSERT_GT(bytes.size(), 8192u);
    writeBytes(dbFile(folder), bytes.substr(0, bytes.size() / 2)); // a torn copy
    std::ostringstream log;
    auto store = SqliteStore::open(folder.path(), log);
    EXPECT_TRUE(store->movedAside().has_value()) << log.str();
    // Nothing is taken over from the half that is left; the player starts from the defaults, as
    // with other broken files.
    EXPECT_TRUE(store->keys().empty());
}

TEST(SqliteStore, EmptyFileIsANewDatabase) {
    TempFolder folder;
    writeBytes(dbFile(folder), "");
    std::ostringstream log;
    auto store = SqliteStore::open(folder.path(), log);
    // A file of no bytes holds nothing worth keeping, so it is used in place and without a
    // message.
    EXPECT_FALSE(store->movedAside().has_value());
    EXPECT_EQ(log.str(), "");
    store->setInt(keys::Cash, 3);
    store->flush();
    EXPECT_EQ(rowsOnDisk(dbFile(folder)), 1);
}

TEST(SqliteStore, FailedFlushKeepsValuesAndRetries) {
    TempFolder folder;
    std::ostringstream log;
    auto store = SqliteStore::open(folder.path(), log);
    store->setInt(keys::Cash, 1);
    store->flush();

    // Another connection holds the write lock, so the store's transaction cannot begin.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(dbFile(folder).string().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    store->setInt(keys::Cash, 2);
    store->setInt(keys::Diamond, 5);
    store->flush();
    EXPECT_FALSE(store->lastFlushSucceeded());
    // Cash and Diamond stay marked after the failure, and that is what lets the next flush try
    // them again.
    EXPECT_EQ(store->dirtyCount(), 2u);
    EXPECT_EQ(store->getInt(keys::Cash), 2); // still served from memory
    EXPECT_NE(log.str().find("cannot save progress"), std::string::npos) << log.str();
    const std::string afterFirstFailure = log.str();
    // Flushes come every few seconds in play, so repeating the same error would flood the log.
    store->flush(); // the same error again is not repeated
    EXPECT_EQ(log.str(), afterFirstFailure);

    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    store->flush();
    EXPECT_TRUE(store->lastFlushSucceeded());
    EXPECT_EQ(store->dirtyCount(), 0u);
    // The recovery is reported as well, so that the earlier failure is not the last word in the
    // log.
    EXPECT_NE(log.str().find("again"), std::string::npos) << log.str();

    store.reset();
    auto reopened = SqliteStore::open(folder.path());
    EXPECT_EQ(reopened->getInt(keys::Cash), 2);
    EXPECT_EQ(reopened->getInt(keys::Diamond), 5);
}

TEST(SqliteStore, QuittingWhileTheFileIsLockedNamesEveryValueNotSaved) {
    TempFolder folder;
    std::ostringstream log;
    // Declared outside the scope so that the lock outlives the store, whose last attempt to save
    // must fail as well.
    sqlite3* other = nullptr;
    {
        auto store = SqliteStore::open(folder.path(), log);
        store->setInt(keys::Cash, 1);
        store->flush();
        // Another program holds the write lock until after the game has quit.
        ASSERT_EQ(sqlite3_open(dbFile(folder).string().c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        store->setInt(keys::Cash, 5000);
        store->setInt(keys::CurrentLevel, 3);
        store->setFloat(keys::Experience, 0.1f);
        store->setText(keys::Name, "Ann \"Quick\"\n");
        store->flush();
        EXPECT_FALSE(store->lastFlushSucceeded());
    }
    const auto lines = linesOf(log.str());
    // The attempt at quitting meets the same error as the flush before it, so it adds only the
    // list of values and no second error line.
    ASSERT_EQ(lines.size(), 2u) << log.str(); // the failure, then the quit
    EXPECT_NE(lines[1].find(R"(could not be saved)"), std::string::npos) << lines[1];
    // The values are given in a form that can be entered again by hand. The quotes and the newline
    // in the name are escaped, which keeps the list on one line, and 0.1 is shown short and not as
    // 0.100000001.
    EXPECT_NE(lines[1].find(R"(: Cash = 5000, CurrentLevel = 3, Experience = 0.1, Name = "Ann \"Quick\"\n")"),
              std::string::npos)
        << lines[1];
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    // The locked-out values never reached the file, so it still holds the 1 of the first flush.
    EXPECT_EQ(SqliteStore::open(folder.path())->getInt(keys::Cash), 1);
}

TEST(SqliteStore, UnusableFolderLeavesAMemoryOnlyStore) {
    TempFolder folder;
    // A plain file where the folder should be, so neither the folder nor a database in it can be
    // created.
    const fs::path notAFolder = folder.path() / "file";
    writeBytes(notAFolder, "x");
    std::ostringstream log;
    auto store = SqliteStore::open(notAFolder, log);
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->isPersistent());
    EXPECT_NE(log.str().find("will not be saved"), std::string::npos) << log.str();
    store->setInt(keys::Cash, 9);
    // Both kinds of flush must be harmless without a file: the value stays readable and the plain
    // file keeps its content.
    store->flush();
    store->maybeFlush(100.0);
    EXPECT_EQ(store->getInt(keys::Cash), 9);
    EXPECT_EQ(readBytes(notAFolder), "x");
}

TEST(SqliteStore, MaybeFlushWaitsForTheInterval) {
    TempFolder folder;
    auto store = SqliteStore::open(folder.path());
    EXPECT_EQ(store->flushInterval(), 3.0);

    store->maybeFlush(1.0); // clean: nothing to do
    EXPECT_EQ(store->committedFlushes(), 0u);

    store->setFloat(keys::Distance2, 1.0f);
    // The first call that finds a change only starts the wait. Had it counted from the clean call
    // at 1.0, nine seconds would have passed and this would already have saved.
    store->maybeFlush(10.0);
    store->setFloat(keys::Distance2, 2.0f);
    // 12.9 - 10.0 = 2.9, just short of the interval. The second write does not start the wait
    // anew, or 13.0 would be too early as well.
    store->maybeFlush(12.9);
    EXPECT_EQ(store->committedFlushes(), 0u);
    EXPECT_EQ(store->dirtyCount(), 1u);
    store->maybeFlush(13.0);
    EXPECT_EQ(store->committedFlushes(), 1u);
    EXPECT_EQ(store->dirtyCount(), 0u);

    // Written every frame: one flush per interval.
    for (int frame = 0; frame <= 600; ++frame) {
        // Runs from 20.0 to 30.0.
        const double now = 20.0 + frame / 60.0; // 10 s at 60 frames a second
        store->setFloat(keys::Distance2, static_cast<float>(frame));
        store->maybeFlush(now);
    }
    // The wait starts with the first dirty frame at 20.0, which puts the three flushes near 23, 26
    // and 29. Counting from the flush at 13.0 instead would save at 20.0 as well and make four.
    EXPECT_EQ(store->committedFlushes(), 1u + 3u);

    store->setFlushInterval(0.5);
    store->setInt(keys::Cash, 1);
    store->maybeFlush(100.0);
    store->maybeFlush(100.5);
    // At 100.5 the new interval of half a second has passed since the call at 100.0, so whichever
    // of the two calls saved, nothing is left pending.
    EXPECT_EQ(store->dirtyCount(), 0u);
}

TEST(SqliteStore, WorksThroughTheStoreInterface) {
    TempFolder folder;
    // Held as the base class, so the reset() below destroys the store through a Store pointer.
    // That needs a virtual destructor, or the SQLite side would not be closed.
    std::unique_ptr<Store> store = SqliteStore::open(folder.path());
    store->setInt(keys::TotalLevels, 4);
    store->flush();
    EXPECT_EQ(store->find(keys::TotalLevels), StoredValue(4));
    store.reset();
    auto reopened = SqliteStore::open(folder.path());
    EXPECT_EQ(reopened->getInt("totalLevels", 1), 4);
}

} // namespace
} // namespace wm
