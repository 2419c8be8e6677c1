#pragma once
// The business unit whose CNPJ and footer line a printout carries when the
// parameter UtilizaRodapeUnidade is on: asked for when the printed rows
// belong to more than one unit, taken as it is when they share one.
#include <QString>
#include <QStringList>
#include <functional>

namespace lavrix::core {

// The business unit whose footer a print carries.
struct UnidadeRodape {
    QString unidade;       // empty: the firm's own footer
    bool recusada = false; // the print stops (the message was shown)
};
// "O parâmetro que seleciona uma unidade…" with the ask to choose one.
QString MensagemUnidadeObrigatoria();
// With the parameter on and rows of more than one unit the unit is asked for
// (none chosen refuses the print); one unit is used as it is. A unit already
// chosen for the screen is kept.
UnidadeRodape UnidadeRodapeListagem(bool utilizaRodapeUnidade, const QString& jaEscolhida, const QStringList& unidadesListadas,
                                    const std::function<QString()>& escolhe);

} // namespace lavrix::core
