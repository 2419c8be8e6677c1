/*
 * Lays out a row of three narrow buttons beside a grid of check boxes, and turns the boxes into a
 * plain options struct on request. A button click is passed on as the signal imprime with the
 * button's letter; nothing is printed or stored here. prepara applies the profile's ticks and
 * hides two boxes that do not suit it, and opcoes reads hidden boxes as unticked. The widgets
 * themselves are the panel's state, so a listener that receives imprime can call opcoes at once
 * and get the current choices.
 */
#include "timesheets/screens/painelimpressaoficha.h"

#include "timesheets/screens/controlesficha.h"

#include "platform/ui/handlerguard.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace lavrix::timesheets {

PainelImpressaoFicha::PainelImpressaoFicha(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlImpressao"));
    auto* raiz = new QHBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    // Adds to the row in call order, so the order of the calls below is the order on screen. The
    // panel is the Qt parent and deletes the buttons.
    const auto botao = [&](const char* texto, const char* nome) {
        auto* b = nomeado(new QPushButton(QString::fromLatin1(texto), this), nome);
        b->setMaximumWidth(32);
        raiz->addWidget(b);
        return b;
    };
    btnR = botao("R", "btnImprimeR");
    btnR->setToolTip(QStringLiteral("Listagem de Fichas Tempo/Tarefas"));
    btnW = botao("W", "btnImprimeW");
    btnF = botao("F", "btnImprimeF");
    btnF->setToolTip(QStringLiteral("Relatório de Ficha Tempo"));
    auto* opcoes = new QGridLayout;
    const auto caixa = [&](const QString& texto, const char* nome, int linha, int coluna) {
        auto* c = nomeado(new QCheckBox(texto, this), nome);
        opcoes->addWidget(c, linha, coluna);
        return c;
    };
    chkFrenteVerso = caixa(QStringLiteral("Imprime Frente/Verso?"), "chkFrenteVerso", 0, 0);
    chkFrenteVerso->setToolTip(QStringLiteral("Se a impressora disponibilizar esta opção, permite que o relatório seja impresso "
                                              "utilizando a frente e o verso da folha"));
    chkDescPasta = caixa(QStringLiteral("Imprime desc. pasta"), "chkDescPasta", 0, 1);
    // The box beside it prints the lawsuit number and the other party.
    chkProcessoOutraParte = caixa(QString(), "chkProcessoOutraParte", 0, 2);
    chkContaIdentificadora = caixa(QStringLiteral("Imprimir conta identificadora"), "chkContaIdentificadora", 0, 3);
    chkSemTempoApontado = caixa(QStringLiteral("Não imprimir Tempo Apontado"), "chkSemTempoApontado", 1, 0);
    chkObsContrato = caixa(QStringLiteral("Imprimir observação do contrato"), "chkObsContrato", 1, 1);
    chkValorSeFaturavel = caixa(QStringLiteral("Exibir Valor se faturável"), "chkValorSeFaturavel", 1, 2);
    chkSubTotalMoeda = caixa(QStringLiteral("Imprime Sub-Total por Moeda"), "chkSubTotalMoeda", 1, 3);
    raiz->addLayout(opcoes);
    // The letter is copied into each lambda by the init-capture qual = qual, because C++17 does
    // not allow a plain capture of a structured binding.
    for (auto [b, qual] : {std::pair{btnR, 'R'}, std::pair{btnW, 'W'}, std::pair{btnF, 'F'}})
        ui::conecta(b, &QPushButton::clicked, this, [this, qual = qual] { emit imprime(QChar::fromLatin1(qual)); });
    // toggled also fires when code changes the box, so defineValorSeFaturavel makes this signal go
    // out too. Setting the value it already has emits nothing, which ends the echo between two
    // boxes kept in step.
    ui::conecta(chkValorSeFaturavel, &QCheckBox::toggled, this, [this](bool on) { emit valorSeFaturavelMudou(on); });
}

void PainelImpressaoFicha::prepara(const ComportamentoFicha& c)
{
    // Profile ticks are only added: a false flag leaves the box as it is.
    if (c.imprimeDescPasta) chkDescPasta->setChecked(true);
    if (c.imprimeOutraParte) chkProcessoOutraParte->setChecked(true);
    chkObsContrato->setVisible(c.imprimeObsContrato);
    chkSubTotalMoeda->setVisible(c.subTotalPorMoeda);
}

OpcoesImpressaoFicha PainelImpressaoFicha::opcoes() const
{
    OpcoesImpressaoFicha o;
    o.frenteVerso = chkFrenteVerso->isChecked();
    o.descricaoPasta = chkDescPasta->isChecked();
    o.processoOutraParte = chkProcessoOutraParte->isChecked();
    o.contaIdentificadora = chkContaIdentificadora->isChecked();
    o.semTempoApontado = chkSemTempoApontado->isChecked();
    // isVisibleTo(this) asks whether the box itself was hidden by prepara. Plain isVisible would
    // also be false while the whole panel is out of sight, and a real tick would then be lost.
    o.obsContrato = chkObsContrato->isVisibleTo(this) && chkObsContrato->isChecked();
    o.valorSeFaturavel = chkValorSeFaturavel->isChecked();
    o.subTotalPorMoeda = chkSubTotalMoeda->isVisibleTo(this) && chkSubTotalMoeda->isChecked();
    return o;
}

void PainelImpressaoFicha::defineValorSeFaturavel(bool on) { chkValorSeFaturavel->setChecked(on); }

void PainelImpressaoFicha::modoLista(bool on)
{
    btnW->setVisible(!on);
    btnF->setVisible(!on);
}

} // namespace lavrix::timesheets
