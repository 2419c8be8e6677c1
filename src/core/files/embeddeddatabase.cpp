#include "core/files/embeddeddatabase.h"
#include "core/files/connectionlist.h"
#include "core/files/dadosiniciais.h"
#include "core/routines/installation.h"
#include "core/routines/localfiles.h"
#include "platform/db/database.h"
#include "platform/db/schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <stdexcept>

namespace lavrix::core {

namespace {

QString sameFileKey(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

} // namespace

EmbeddedDatabase EmbeddedDatabase::prepare(const QString& dataFolder, const QString& connectionList)
{
    EmbeddedDatabase r;
    const QString folder =
        dataFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : dataFolder;
    if (!QDir().mkpath(folder))
        throw std::runtime_error(
            QStringLiteral("Não foi possível criar a pasta %1.").arg(QDir::toNativeSeparators(folder)).toStdString());
    r.file = sameFileKey(QDir(folder).filePath(QLatin1String(FileName)));
    r.created = !QFileInfo::exists(r.file);

    {
        db::Database db = db::Database::open(db::ConnectionTarget::sqlite(r.file), {}, {}, true);
        db::schema::bringUpToDate(db);
        GravaDadosIniciais(db);
        db.close();
    }

    const QString list = connectionList.isEmpty() ? ConnectionList::defaultPath() : connectionList;
    const QString base = QFileInfo(list).absolutePath();
    for (const TDBase& e : ConnectionList::read(list).entries) {
        const db::ConnectionTarget t = e.target(base);
        if (t.engine == db::Engine::SQLite && t.isValid() && sameFileKey(t.database) == r.file) return r;
    }
    TDBase entry;
    entry.Name = QLatin1String(Label);
    entry.Host = db::ConnectionTarget::sqlite(r.file).toString();
    // The installation folder may be read-only: the entry goes to the user's copy.
    const QString destino = connectionList.isEmpty() ? ConnectionList::writablePath() : connectionList;
    if (!ConnectionList::append(destino, entry))
        throw std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo %1.")
                                     .arg(QDir::toNativeSeparators(destino))
                                     .toStdString());
    r.entryAdded = true;
    return r;
}

void EmbeddedDatabase::writeFirmTemplate()
{
    const QString name = QStringLiteral("Instalacao.ini");
    if (QFileInfo::exists(LocalFiles::readPath(name))) return;
    QFile f(LocalFiles::writePath(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Text)) return;
    f.write("; Dados do escritório impressos nas faturas, nos recibos e nas NFS-e de Belo Horizonte.\n"
            "; Preencha e reabra o Lavrix.\n"
            "[Instalacao]\n"
            "RazaoSocial=\nCNPJ=\nEndereco=\nBairro=\nCidade=\nUF=\nCEP=\nTelefone=\nFax=\nSite=\n");
}

QString EmbeddedDatabase::prepareIfAsked(const QStringList& arguments)
{
    if (!arguments.contains(QLatin1String(Option))) return {};
    try {
        prepare();
        writeFirmTemplate();
        return {};
    } catch (const db::DbError& e) {
        return QStringLiteral("Não foi possível preparar o banco de dados local: ") + e.text();
    } catch (const std::exception& e) {
        return QString::fromStdString(e.what());
    }
}

} // namespace lavrix::core
