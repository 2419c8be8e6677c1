#include "core/files/connectionlist.h"
#include "core/files/profilefile.h"
#include "core/routines/crypt.h"
#include "core/routines/installation.h"
#include "core/routines/localfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace lavrix::core {

namespace {

constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                               | QFileDevice::ReadUser | QFileDevice::WriteUser;

// The credentials part: pieces separated by ";", leading blanks skipped, a
// quoted piece taken whole (doubled quotes inside), empty pieces dropped.
QStringList splitCredentials(const QString& text)
{
    QStringList out;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        while (i < n && text.at(i) == QLatin1Char(' ')) ++i;
        QString piece;
        if (i < n && text.at(i) == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (text.at(i) == QLatin1Char('"')) {
                    if (i + 1 < n && text.at(i + 1) == QLatin1Char('"')) {
                        piece += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                piece += text.at(i++);
            }
            while (i < n && text.at(i) != QLatin1Char(';')) ++i;
        } else {
            while (i < n && text.at(i) != QLatin1Char(';')) piece += text.at(i++);
        }
        ++i; // the ";"
        if (!piece.isEmpty()) out << piece;
    }
    return out;
}

int scrambledLength(const QString& s) { return s.isEmpty() ? 0 : 2 + 2 * int(s.size()); }

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (!f.setPermissions(OwnerOnly) || f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

} // namespace

QString ConnectionList::defaultPath() { return LocalFiles::readPath(QLatin1String(FileName)); }

QString ConnectionList::writablePath()
{
    const QString lido = defaultPath();
    const QString gravado = LocalFiles::writePath(QLatin1String(FileName));
    if (lido != gravado && !QFileInfo::exists(gravado) && QFile::copy(lido, gravado))
        QFile::setPermissions(gravado, OwnerOnly);
    return gravado;
}

bool ConnectionList::parseLine(const QString& line, TDBase& entry)
{
    entry = TDBase{};
    const qsizetype semi = line.indexOf(QLatin1Char(';'));
    if (semi < 0) return false;
    entry.Name = line.left(semi);
    const qsizetype bar = line.lastIndexOf(QLatin1Char('|'));
    if (bar < 0) {
        entry.Host = line.mid(semi + 1);
        return true;
    }
    entry.Host = bar > semi ? line.mid(semi + 1, bar - semi - 1) : QString();
    const QStringList items = splitCredentials(line.mid(bar + 1, CredentialsLimit));
    QString user, password;
    bool ok = true;
    if (items.size() > 0) ok = crypt::tryRestore(items.at(0), user);
    if (ok && items.size() > 1) ok = crypt::tryRestore(items.at(1), password);
    if (ok) {
        entry.User = user;
        entry.Password = password;
    }
    return true;
}

ConnectionList::Contents ConnectionList::read(const QString& path)
{
    Contents c;
    bool ok = false;
    QString text = readLegacyText(path, &ok);
    if (!ok) return c;
    c.opened = true;
    if (text.isEmpty()) return c;
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.last().isEmpty()) lines.removeLast(); // the final line end
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        ++c.lineCount;
        TDBase e;
        if (parseLine(line, e)) c.entries << e;
    }
    return c;
}

QString ConnectionList::formatLine(const TDBase& e)
{
    return e.Name + QLatin1Char(';') + e.Host + QLatin1Char('|') + CryptAvancada(QStringLiteral("C"), e.User)
           + QLatin1Char(';') + CryptAvancada(QStringLiteral("C"), e.Password);
}

bool ConnectionList::write(const QString& path, const QList<TDBase>& entries)
{
    QByteArray bytes;
    for (const TDBase& e : entries) bytes += formatLine(e).toUtf8() + "\r\n";
    return writeBytes(path, bytes);
}

bool ConnectionList::append(const QString& path, const TDBase& entry)
{
    QByteArray bytes;
    {
        QFile f(path);
        if (f.exists()) {
            if (!f.open(QIODevice::ReadOnly)) return false;
            bytes = f.readAll();
        }
    }
    if (!bytes.isEmpty() && !bytes.endsWith('\n')) bytes += "\r\n";
    bytes += formatLine(entry).toUtf8() + "\r\n";
    return writeBytes(path, bytes);
}

bool ConnectionList::credentialsFit(const QString& user, const QString& password)
{
    return scrambledLength(user) + 1 + scrambledLength(password) <= CredentialsLimit;
}

} // namespace lavrix::core
