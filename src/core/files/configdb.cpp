#include "core/files/configdb.h"
#include "core/files/profilefile.h"
#include "core/routines/crypt.h"
#include "core/routines/installation.h"
#include "core/routines/localfiles.h"

namespace lavrix::core {

namespace {

int toInt(const QString& text, int def)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : def;
}

} // namespace

int ConfigDb::dias() const { return toInt(Dias, 10); }

int ConfigDb::logLevel() const { return toInt(Log, 0); }

db::ConnectionTarget ConfigDb::target(const QString& baseFolder) const
{
    return db::ConnectionTarget::parse(Host + QLatin1Char(':') + BD, baseFolder);
}

QString ConfigDb::defaultPath() { return LocalFiles::readPath(QLatin1String(FileName)); }

ConfigDb ConfigDb::read(const QString& path)
{
    const ProfileFile f(path);
    const QString s = QLatin1String(Section);
    ConfigDb c;
    c.Host = f.value(s, QStringLiteral("Host"));
    c.BD = f.value(s, QStringLiteral("BD"));
    c.User = f.value(s, QStringLiteral("User"));
    c.passwordDamaged = !crypt::tryRestore(f.value(s, QStringLiteral("Password")), c.Password);
    c.Dias = f.value(s, QStringLiteral("Dias"));
    c.Log = f.value(s, QStringLiteral("Log"));
    return c;
}

bool ConfigDb::write(const QString& path) const
{
    ProfileFile f(path);
    const QString s = QLatin1String(Section);
    f.setValue(s, QStringLiteral("Host"), Host);
    f.setValue(s, QStringLiteral("BD"), BD);
    f.setValue(s, QStringLiteral("User"), User);
    f.setValue(s, QStringLiteral("Password"), CryptAvancada(QStringLiteral("C"), Password));
    f.setValue(s, QStringLiteral("Dias"), Dias);
    return f.save(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
}

} // namespace lavrix::core
