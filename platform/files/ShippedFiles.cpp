#include "platform/files/ShippedFiles.h"

#include "platform/RunError.h"
#include "platform/files/FileIdentity.h"
#include "platform/files/FileNames.h"
#include "platform/files/InstalledFolders.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/ReadFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

namespace platform {

const std::vector<ShippedFileInfo>& shippedFiles()
{
    // SHA-256 of every version of a table, a note or a pack file shipped,
    // oldest first, the current one last. A new version is added here when
    // the file changes, so that the copies of the versions before it are
    // still recognised and replaced (tests name the file whose version is
    // missing, the current one or one from the project's history).
    static const std::vector<ShippedFileInfo> files = {
        {ShippedFile::SnowTable,
         QStringLiteral("Nieve"),
         {"b84b96e447668e6a61ebf5b591410da56e76f9f29b6840503b2a8dd0821455bb",     // each band at its lower row
          "32a2beef3512f1ea4c51ddadfd7bc1d5e28c5a0f24c5352c94a259722c230478"}},
        {ShippedFile::MunicipalityList,
         QStringLiteral("NCSE02.txt"),
         {"ca744fa64cd86db85aeecfcb7af5a8ba04bfa72725e038fad6066560722beff2",     // Abla alone
          "25e95efda6c36884fc9e6a9f9289fe982230ddaa5ffe8bee37233f11a4f31673"}},
        {ShippedFile::SnowMap,
         QStringLiteral("mapas/MapaNieve.png"),
         {"e473a41d5ab6fd3c86809838869f8dd854f74b8630e797574788fa4b5cec5489",
          "2fcd4aa680a5bfb52a94503481bc40f8e3e97f971c817b073d8624ee8750c7d5"}},
        {ShippedFile::SnowKeyMap,
         QStringLiteral("mapas/MapaNieveColores.png"),
         {"b9087bb1ba171cc08fec1020704860a2976cd79149beaf3e5a203a1163d3a5d7"}},
        {ShippedFile::WindMap,
         QStringLiteral("mapas/MapaViento.png"),
         {"08da14729e8fedf965ed8f99c468da6cdee6b153beb6913f35ed88ff94d79efc",
          "0c85533a6d3f6c33f68e6c4210e0dd2e005285edc8634a756ead91e20061422e"}},
        {ShippedFile::WindKeyMap,
         QStringLiteral("mapas/MapaVientoColores.png"),
         {"54b099fa4de9c9c2e4781c684ff7d284f5dc5388fa30a75837c32994afa82785"}},
        {ShippedFile::HazardMap,
         QStringLiteral("mapas/MapaSismico.png"),
         {"aedf67a83433a68fd4272ff58d043bd1b5bcaf1c9ada870e98b1bed1681ea8ea"}},
        {ShippedFile::DataNotes,
         QStringLiteral("README.md"),
         {"77058039a06f48dd19e3d73ed1966594d2b1c927fdca54c14824eed3f7d58cc4",
          "0ae9a1cfb3cfc3b4b7bd11871b0213c173b632270812df52dd057f81ed186688",
          "5feb229c63967fd09c432b430f2f951b32b7523c23541dbbf5ef08004b47e637",
          "a4adaee45651ce2340bfd2dc82a66c69a219547a207281a40a1144ff5120900e",
          "d5dc5e35ad99e161546e6dbc7f26057b4ef91008d7a82fa8d2049313823c0561",
          "398d21c4c49fe103eb05445e99151d3781e97b7885dd4317be38338979525ac9",
          "cc30782b52052f38c3dbce10dd834f55c4c3fd4213a083d2930b83f152d94454",
          "b8d17bcb00f8967249f84f100fb86aa1ea4458c581473ce55e8618aefb35d95f"}},
        {ShippedFile::JoistCatalogue,
         QStringLiteral("Viguetas"),
         {"419d0b69ea6f5a3bfe2d059751504788662a04228218e1840f0a7822a5dc60a5"}},
        {ShippedFile::JoistCatalogueNotes,
         QStringLiteral("Viguetas-LEEME.txt"),
         {"0dce668a889419db7d8aeb7d2307a9b532e5d58792d21cd92d222e578d983260"}},
        // The language packs.
        {ShippedFile::LanguagePack,
         QStringLiteral("Español/MsgVericasta.txt"),
         {"f783d9ee399470a4df9d3da0b60137903c9871a92b347b09c0fe279926944c05",
          "5fb5a1f4b06533a64efbc7dbebf1bb153571c908d4e8016da0f80c40f5f797e3",
          "90257e31c2b02ba803d7fe2c2453aad03fced6d0275822e6afb78ca7ce16b596",
          "28845ff76decbdd3876ff3f54609779e2eb7235264372bb000085ef481a16969",
          "6731bb5e88696c644950de0184c5a465c2f421818bc906d1d66d9d9d09ab3e0f",
          "89250ad1f737b90a229de802e0fa12aea07c58e46d480924c177d7f0f5846b75",
          "15524385315f1e6b9a9b994339b2ffb657ae2290dc7d06d82f3d231bad61adce",
          "c289c42463e796935c08480615459a61f2785c779abf697602a1452609f0876b",
          "df4deaa19dc3a5d723ceb0755b1240b85b7d9b84593fea0fe11433a562fa4d2d",
          "53824dadeb18d722fbcd228be30a423045eba86512b4397dddd1008b5ea01ed2",
          "e8a574341fd0233e392b724b977c54b3a049656bfbcc40acea32ea4081375e12",
          "42ddb30f5d97b6fa838cfb77aa44c348b62b5ba3337f86e32390b2fc8f812f0a",
          "fa73644a350fdd6fb2f18d8cd7ae4da801251365f9441885fc18875a02d862ef",
          "7a414e123b776ca7deb7aa320a527a19d465c0c4f3014db9d89f543e04070d91",
          "da7ad6ccb7d29625d8ac1b0f070fe25f8174234fcfbbe16bd68a9d8678ac0f71",
          "a52a3e60efca72f117b369bbf57328d82ded54fffe4da05ac58ae98d2960c840",
          "da0aac5d165d812ab2110c5f43e06cde0e4d09c6efc0bea89dcd581d7d32bfa7",
          "43ed8eb5a03e96c8ce43b8350fd0e82b1d834d13f5ba03274dcf32cf086cc93d",
          "804b9faaf3e9415910b8d2778770676ad66bc4bfd27ef43f2fb5ab153b9e78a7",
          "7d48998c0fab8853bbf046584afebf5993523bd25ff8e266d71e42e20d615e9c",
          "74d62d6f45af8db238733cb4516071a5f65c39da31290f60948f6d4d361469c2",
          "ab0e9f86f81ffd69f0a384905264307d14f6670652e0123a0a8ff409b72907b3",
          "4fa9c832f66bb093aecb9259570c72a9a3fd53b391393438312b2598b44c2af7",
          "a4855443b41f26e7f254bde5df05561a242873f749b3d489a7618d1f8eaf53be",
          "d9c85d4a75af7a7703220f1f29b78be247f1ef8537134b41aa1740e26b1b453f",
          "350904705a722ba151af97606a0c2d126676bf34bf50f458a0c2f6e10336254e",
          "f297f517cb7a7cefcb4d3dcddd77684b2693f660d7b1c331908ed727c2ff5bdf",
          "38669c02dc3f55acab3d72236c48762d14fcf9400144672739c4c3b36abf9aa7",
          "c9076466261a8e9e31d59f0b7f49bb01cb6be702c2bb055165a3fb7453f5bd87",
          "7995a8d79337ff3b556d5fc144358d1c0c730eed86aa154a428a5cd0fa147c3f",
          "da39c370c7f39ffbc9148b7c005f8b1d766b425639771cc0efd0fa8262d54678",
          "f77563492adf3fbf05eb6e1c4fbe34a1abf000a73ed8c3b71d067391be201d2a",
          "b3fdb622bba85c09f922451dec5315627d355b0d1b8e408889f02b3eda9a4c24",
          "6bd87a4a56f6000875e5d96c95617185963ba1a04545810d4260b9179ad5e01e",
          "a19590f774852cd42d68e03e1daef0e7e3d9bc55887c58a59a45b33638fe384d",
          "8a02ba9cffa009fb3708865a50c668bc50a57a6b534b1a28a1ae18cdb588f794",
          "49cecff751de8c33edca7bb387198d9fb1473b0d506bc18a0e49253eeac58c3d",
          "a8d9ca0588167d1cb1ae1da46b1b3e7af390fc0be3a440b51889e275ef02699e",
          "ea8be3281e71241ca53adb2aa9256e1a335e11c6e9faeb78935b8862a3436707",
          "b7647591849f310e1731c94b0d2abeb3431edc217f9db13866ea089e3c019b8a",
          "0aadb3256e7186caf01c8ed3566b2ff163604a8cfda20f7a2506547945f35af0",
          "f7391f2e12a27991688e276254202c6c1f40b68a0af383de510e7c5081b80cb6",
          "0725e5cc46ba45fe9e32047c5116cfb4896fee20dc90ff488a2fc9d0e0f98132",
          "6da6f607cf992eaadca21a0a4a5e8abbdce2b6a8cb1b84a1b0dac86f15a2b0a0",
          "53ab7cf6f52b53b430e98c11cde5c1186a3211a18d53e34a3e3a1798b0177234",
          "2a67a76fc06ef3e82e00f19f18244f2e1f8317673f8ff683965cd3b62009b748",
          "6f3868316083cb1fb67d5ef24b2aa838a362ddbd9664bd8c1fc72ebe5c2591de",
          "fadf85ca130b210e2679451ca785cdbd3f8e83752d73edf494671cff063ecc33",
          "0b0fbe533989c82b1e772634ffd30ad500c53f33bcac776bfbc704f48ec10ac4",
          "907e64e125a73787c8423aececf4d58ee41f912fa8b9a64282729f3c9de771ec",
          "375bc4290cb96074074cd5a401fa4fa1c68be312bcbfc970ddea4ba00d898b8f",
          "b63465c6d7aa3ecd13f2a782319f9f525c8d32f663c58dcfeba8db566be29b40",
          "ddd15714b8ebacae94f2e6347245b5de708ae840f21cd5ab2c9bb89b7135f4ec",
          "2513cfa555cd736d3bed9cbd7321be58cac63c58bc77651efad92fa2a91c2916"}},
        {ShippedFile::LanguagePack,
         QStringLiteral("Español/LngForms.txt"),
         {"2f0ed13d766b0a9b96298cf71393867cb03a69fa80cc7c81c69d49dd2d741d6c",
          "c5894783b55a80878eac7a15d5a4388e7a286b673cca06adf1b703040f0484c2",
          "dfc806144462971cdd091029e936c16bb5cd3790f6caff930c9dfba32b895e77",
          "f62aea0450d3762e6a8ccd49cfd6e332f208f05d29b740fe98e23051f0912da8"}},
        {ShippedFile::LanguagePack,
         QStringLiteral("Español/Acci.rtf"),
         {"1af405cf297d6b8acdd8e09cac7b352fcd89eb6c93ca7deef778964c27a0af72"}},
        {ShippedFile::LanguagePack,
         QStringLiteral("Español/Acer.rtf"),
         {"a271385571b3d5d20e11dd6d1c66791503d2d79f9f26a181d9bb48698cb4e41b"}},
        {ShippedFile::LanguagePack,
         QStringLiteral("Español/Cime.rtf"),
         {"d00686ad893b23ba84bea00b54ad00cf5672bf7cdd4b674a4340748e0e834910"}},
        {ShippedFile::LanguagePack,
         QStringLiteral("Español/Fabr.rtf"),
         {"23a9e4d5bb6f1915644074144ba3e92d000c7b4417a6ed0b5692787e27f07b33"}},
        {ShippedFile::LanguagePack,
         QStringLiteral("Español/faq.rtf"),
         {"dab350bb5f11b4e33cd87cc8d9803673529cce2ad67661876d39d73bba4d175b"}},
        {ShippedFile::LanguagePack,
         QStringLiteral("Español/Gral.rtf"),
         {"401e3998c8170db497bb67fc0f71e3412a001921b6921ba767a0b36e848aa364"}},
        {ShippedFile::LanguagePack,
         QStringLiteral("Español/Horm.rtf"),
         {"1ec910781d16a85d411352642bdace13476426eb8d01b74c1c173509040d395d"}},
        {ShippedFile::LanguagePack,
         QStringLiteral("Español/Made.rtf"),
         {"bd998d49d2d80c619ac16a603c260d179f871039e57ab0a6e8a4c04f60e4b828"}},
        {ShippedFile::LanguagePack,
         QStringLiteral("Español/Noved.rtf"),
         {"e8fbe1971e867f1672b39efb520d1a95caddb40cd90bae33c279ff19e589f557"}},
        {ShippedFile::LanguagePack,
         QStringLiteral("Español/prog.rtf"),
         {"29c1c116f50fceababea1ebdfca0ce1c5e4246374c93906a280ebcd45aacf954"}},
    };
    return files;
}

QString ShippedFileInfo::installedPath() const
{
    return joinPath(pack() ? QStringLiteral("lng") : QStringLiteral("data"), path);
}

QString ShippedFileInfo::programFolderPath() const
{
    return pack() ? joinPath(QStringLiteral("lng"), path) : path;
}

namespace {

// Which of the shipped versions of `f` `bytes` are, if any.
std::optional<size_t> versionOf(const ShippedFileInfo& f, const QByteArray& bytes)
{
    const QByteArray hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    for (size_t i = 0; i < f.versions.size(); ++i)
        if (hash == f.versions[i])
            return i;
    return std::nullopt;
}

// Whether the regular file at `path` (through a link too) holds a version of
// `f` shipped before the current one. Each file is hashed once while it
// stays the same; anything unreadable is not an earlier version.
bool holdsEarlierVersion(const ShippedFileInfo& f, const QString& path)
{
    // A copy rewritten is hashed again.
    const std::optional<FileIdentity> identity = regularFileIdentity(path);
    if (!identity)
        return false;

    struct Known {
        FileIdentity identity;
        bool earlier;
    };
    static QMutex mutex;
    static QHash<QString, Known> known;
    const QMutexLocker lock(&mutex);
    if (const auto it = known.constFind(path); it != known.constEnd() && it->identity == *identity)
        return it->earlier;
    bool earlier = false;
    try {
        earlier = f.isEarlierVersion(readFileBytes(path));
    } catch (const RunError&) {
    }
    known.insert(path, {*identity, earlier});
    return earlier;
}

// `copy`, the program folder's copy of `f`, or the installed current file
// where the copy holds an earlier version, or is missing from a folder the
// start seeds (or one it did not seed, reached through a link it did not
// follow), and the installed file is there.
QString fileToRead(const ShippedFileInfo& f, const QString& copy)
{
    if (!f.upgraded())
        return copy;
    const bool missing
        = programFolderIsSeeded() && (!programFolderRefusedLink().isEmpty() || !entryExists(copy));
    if (!missing && !holdsEarlierVersion(f, copy))
        return copy;
    const QString installed = joinPath(installedFilesFolder(), f.installedPath());
    return QFileInfo(installed).isFile() ? installed : copy;
}

} // namespace

bool ShippedFileInfo::isShippedVersion(const QByteArray& bytes) const { return versionOf(*this, bytes).has_value(); }

bool ShippedFileInfo::isCurrentVersion(const QByteArray& bytes) const
{
    const std::optional<size_t> version = versionOf(*this, bytes);
    return version && *version + 1 == versions.size();
}

bool ShippedFileInfo::isEarlierVersion(const QByteArray& bytes) const
{
    const std::optional<size_t> version = versionOf(*this, bytes);
    return version && *version + 1 < versions.size();
}

QString shippedFilePath(ShippedFile file)
{
    for (const ShippedFileInfo& f : shippedFiles())
        if (f.file == file)
            return fileToRead(f, resolvePath(joinPath(programFolder(), f.programFolderPath())));
    return {};
}

QString shippedFileToRead(const QString& path)
{
    const QString relative = QDir(programFolder()).relativeFilePath(path);
    for (const ShippedFileInfo& f : shippedFiles())
        if (f.programFolderPath().compare(relative, Qt::CaseInsensitive) == 0)
            return fileToRead(f, path);
    return path;
}

QString languagePacksFolder()
{
    return joinPath(programFolder(), QStringLiteral("lng")) + QLatin1Char('/');
}

} // namespace platform
