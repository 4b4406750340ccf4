#pragma once
// The per-user settings store "Vericasta 3" (an INI file in the user's
// configuration folder). Every section, key and default the program uses is
// declared once below; read and write only through these entries, since keys
// are case-sensitive here.
#include <QString>

#include <chrono>
#include <functional>

namespace platform {

struct SettingKey {
    const char* section;
    const char* key;
    const char16_t* defaultValue;
};

namespace setting {
inline constexpr SettingKey BuscaVersion{"Preferencias", "BuscaVersion", u"No"};
inline constexpr SettingKey CapturaPantallas{"Preferencias", "CapturaPantallas", u"No"};
inline constexpr SettingKey CapturaPantallasFormato{"Preferencias", "CapturaPantallasFormato", u"BMP"};
inline constexpr SettingKey VerCarpetas{"Preferencias", "VerCarpetas", u"No"};
inline constexpr SettingKey SiempreVisible{"Preferencias", "SiempreVisible", u"No"};
inline constexpr SettingKey IconoCarpeta{"Preferencias", "IconoCarpeta", u"No"};
inline constexpr SettingKey AsociarIcono{"Preferencias", "AsociarIcono", u"No"};
inline constexpr SettingKey Aviso{"Preferencias", "Aviso", u"Si"};
inline constexpr SettingKey Lenguaje{"Preferencias", "Lenguaje", u"Español"};
inline constexpr SettingKey Unidades{"Preferencias", "Unidades", u"0"};
inline constexpr SettingKey ServidorActualizaciones{"Preferencias", "ServidorActualizaciones", u""};
inline constexpr SettingKey Directorio{"Obra", "Directorio", u""};
inline constexpr SettingKey Nombre{"Obra", "Nombre", u""};

inline constexpr const SettingKey* All[] = {
    &BuscaVersion, &CapturaPantallas, &CapturaPantallasFormato, &VerCarpetas, &SiempreVisible,
    &IconoCarpeta, &AsociarIcono, &Aviso, &Lenguaje, &Unidades, &ServidorActualizaciones,
    &Directorio, &Nombre,
};
} // namespace setting

// The settings file is read only when it is a regular file of at most this
// size (a dozen short values) that the user may read: anything else where
// it should be (a FIFO, on which reading would wait for ever, a folder, a
// file of hundreds of MB, the superuser's file at 0600) is renamed beside
// it, once, and the program goes on with the defaults. A link that leads
// nowhere (to a drive not mounted yet) is left as the user made it. No
// write makes a file larger than this. The lock ("<file>.lock") is checked
// likewise: anything but a regular file there, or one this user cannot
// open in a folder of their own and no run holds, is renamed beside it and
// said; one that a run holds is waited for, as any lock in use; one of
// which the system cannot tell whether a run holds it is left as it is and
// said.
inline constexpr qint64 MaxSettingsBytes = 1024 * 1024;

// How long a write waits for the lock of another writer.
inline constexpr std::chrono::milliseconds SettingsLockWait{2000};

// The stored value, or the default when the key is missing or empty.
QString readSetting(const SettingKey& key);
// False when the value could not be stored: told once, until a write
// succeeds again (and not at all after a file that could not be set aside,
// or a link that leads nowhere, whose message says so). A value not stored
// still holds for the run, and is stored by the next write that can be
// made. A write waits at most a couple of seconds for a lock someone else
// holds, or that another user's run is still making, and no more after it
// waited in vain once, until a write succeeds; a lock it cannot lock at all
// it does not wait for. Each write opens the settings folder once and works
// on that open folder to the end (SettingsPlace.h): a folder swapped or
// relinked meanwhile is given nothing, and a write that fails leaves nothing
// behind. Where the settings file is a link to a regular file of this
// user's, that file is written, in its own folder and under the lock beside
// it, and the link kept; a run over a folder of another user's follows a
// link only where the link, its file and that file's folder are that
// user's; any other link is refused and told. A write to a folder this user
// may not write is refused naming that folder. A file not in UTF-8
// throughout (the earlier platform's Windows-1252, perhaps edited since in
// UTF-8) is read line by line, each line in UTF-8 as such and any other as
// Windows-1252, and stored in UTF-8, a copy of it as it was kept beside it
// by the first write and told; the copy has the owner, group and
// permissions of the file it copies. What a run of the superuser's makes in
// a folder of another user's (the settings file, the lock, the folders it
// makes for them) is that user's, as if they had made it. Such a run reads
// the settings from the very file it replaces, which must be a regular file
// of the folder's owner (another owner's is told and neither read nor
// replaced), and the new file takes that file's owner and mode; when
// another file has taken its name by the time the new one is put in its
// place, the write is refused and told.
bool writeSetting(const SettingKey& key, const QString& value);
// The settings file (for tests and for programs that hand values back).
QString settingsFilePath();

// What the user is told about the settings file. The text of the message
// belongs to the program's messages: the handler builds it.
struct SettingsNotice {
    enum Kind {
        SetAside,     // the file could not be read: renamed to `aside` ("" when even that failed)
        NotWritten,   // a value could not be stored
        LockSetAside, // the file's lock was odd or could not be opened: renamed to `aside`
        LinkLeftAlone, // the file is a link that leads nowhere: kept as it is, neither read nor written this run
        CopyKept,     // the file, read as Windows-1252, was stored in UTF-8: a copy of it as it was is at `aside`
    };
    Kind kind;
    QString path;
    QString reason;
    QString aside;

    // A folder or something else that is not a regular file takes the
    // reasons of the file readers (isAFolder(), notARegularFile()).
    static QString tooLargeReason();
    static QString wouldBeTooLargeReason();   // a write refused, the file kept as it was
    static QString unreadableReason();        // followed by the file's owner and rights
    static QString protectedFolderReason();   // a write refused: `path` is the folder
    // A write of the superuser's over a user's folder refused: the file is
    // another owner's; followed by its owner and rights.
    static QString notTheFolderOwnersReason();
    static QString windows1252Reason();
    static QString linkToNothingReason(const QString& target);
    // A write that failed for a reason that cannot be told more closely.
    static QString writeReason();
};
using SettingsNoticeHandler = std::function<void(const SettingsNotice&)>;
// Installs the handler that tells the user; notices given before it (the
// settings are read before the messages are loaded) are handed to it at once.
void setSettingsNoticeHandler(SettingsNoticeHandler handler);
// For tests: forgets a file that could not be set aside and notices not
// handed over.
void resetSettingsState();
// For tests: while set, a write calls it between its looks at the settings
// file (after the first, and again before the new file takes its place),
// so that a test can put another file under its name in between.
void setBetweenLooksHook(std::function<void()> hook);

} // namespace platform
