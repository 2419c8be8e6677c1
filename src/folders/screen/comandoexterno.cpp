/*
 * Turns a configured command line into a program with arguments, checks the program against the
 * installation's list and starts it detached. ExecutaComandoExterno runs these steps in that order
 * and stops at the first that fails. The launcher is one replaceable function shared by the whole
 * process.
 */
#include "folders/screen/comandoexterno.h"

#include "core/routines/installation.h"
#include "platform/ui/prompt.h"

#include <QProcess>

namespace lavrix::folders {

namespace {

// Created at the first call, so it is ready whatever the order of static initialisation; while it
// is empty, QProcess is used.
LancadorPrograma& lancador()
{
    static LancadorPrograma l;
    return l;
}

QStringList programasPermitidos()
{
    const QVariant v = core::InstallationSettings::value(QString::fromLatin1(kChaveProgramasPermitidos));
    // QSettings reads "a, b" as a list and "a;b" as one text.
    QStringList partes;
    // A list holding "a;b" and "c" ends as three entries; blank ones are dropped below.
    for (const QString& item : v.toStringList()) partes << item.split(QLatin1Char(';'));
    QStringList r;
    for (const QString& p : partes)
        if (const QString t = p.trimmed(); !t.isEmpty()) r << t;
    return r;
}

} // namespace

ComandoExterno MontaComandoExterno(const QString& linha, const QString& marcador, const QString& valor)
{
    QStringList partes = QProcess::splitCommand(linha.trimmed());
    if (partes.isEmpty()) return {};
    // The split comes first, so "ged /p %p" with the value "A 1" gives the arguments "/p" and "A
    // 1", not three. The program part is replaced too, and ProgramaPermitido then sees the final
    // name.
    for (QString& p : partes) p.replace(marcador, valor);
    ComandoExterno c;
    c.programa = partes.takeFirst();
    c.argumentos = partes;
    return c;
}

bool ProgramaPermitido(const QString& programa)
{
    const QString p = programa.trimmed();
    return !p.isEmpty() && programasPermitidos().contains(p);
}

void defineLancadorPrograma(LancadorPrograma l) { lancador() = std::move(l); }

bool ExecutaComandoExterno(const QString& linha, const QString& marcador, const QString& valor)
{
    const ComandoExterno c = MontaComandoExterno(linha, marcador, valor);
    if (c.programa.isEmpty()) return false;
    if (!ProgramaPermitido(c.programa)) {
        ui::warning(QStringLiteral("O programa \"%1\" não está liberado nas configurações desta instalação.")
                        .arg(c.programa));
        return false;
    }
    const bool iniciou =
        lancador() ? lancador()(c.programa, c.argumentos) : QProcess::startDetached(c.programa, c.argumentos);
    if (!iniciou) ui::warning(QStringLiteral("Não foi possível executar o programa \"%1\".").arg(c.programa));
    return iniciou;
}

} // namespace lavrix::folders
