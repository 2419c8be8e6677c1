#include "ui_common/seletores.h"

#include "ui_common/screenregistry.h"

#include <QDialog>
#include <memory>

namespace lavrix::ui_common {

QString escolheEmSeletor(QWidget* parent, const QString& operacao, const QString& inicial, const QString& argumentos)
{
    QString entrada = operacao + QLatin1Char('(') + inicial;
    if (!argumentos.isEmpty()) entrada += QLatin1Char(',') + argumentos;
    entrada += QLatin1Char(')');
    std::unique_ptr<QWidget> tela(createScreen(QStringLiteral("TForm_entrcad"), parent, entrada));
    if (!tela) return inicial;
    tela->setProperty("resultado", inicial);
    if (auto* dialogo = qobject_cast<QDialog*>(tela.get())) dialogo->exec();
    return tela->property("resultado").toString();
}

} // namespace lavrix::ui_common
