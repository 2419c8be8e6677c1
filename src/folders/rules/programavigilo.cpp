#include "folders/rules/programavigilo.h"

#include "core/routines/installation.h"
#include "platform/text/texthelpers.h"

#include <QCoreApplication>
#include <QDir>

namespace lavrix::folders {

using ::lavrix::text::s;

QString CaminhoProgramaVigilo()
{
    const QString configurado = core::InstallationSettings::value(s("Vigilo/Programa")).toString().trimmed();
    if (!configurado.isEmpty()) return configurado;
    // The installation folder, else the program's own.
    QString pasta = core::InstallationSettings::value(QString::fromLatin1(core::InstallationSettings::FolderKey)).toString().trimmed();
    if (pasta.isEmpty()) pasta = QCoreApplication::applicationDirPath();
    return QDir(pasta).filePath(s("Vigilo.exe"));
}

ComandoVigilo ComandoConsultaVigilo(const QString& chave, const QString& numero)
{
    const QString argumento = chave.isEmpty() ? s("-processo:") + numero : s("-chave:") + chave;
    const QString lancador = core::InstallationSettings::value(s("Vigilo/Lancador")).toString().trimmed();
    if (lancador.isEmpty()) return {CaminhoProgramaVigilo(), {argumento}};
    return {lancador, {CaminhoProgramaVigilo(), argumento}};
}

} // namespace lavrix::folders
