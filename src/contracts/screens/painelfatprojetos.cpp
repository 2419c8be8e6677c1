/*
 * Shows and collects the per-project billing values of a contract: amounts, invoice printing
 * flags, counting options and the service for new projects. mostraContrato fills the controls and
 * clears m_alterado, user edits report through alterado(), and completaContrato copies the
 * controls back into a contract only when m_alterado is set. The service list is read from the
 * database once, when the first contract is shown.
 */
#include "contracts/screens/painelfatprojetos.h"

#include "contracts/data/tarefascontrato.h"
#include "contracts/screens/controles.h"
#include "contracts/screens/tform_contratos.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace {

// Blank text, or text that parseBr cannot turn into an amount, becomes a default Currency, so
// clearing a field replaces the contract's old amount.
Currency valorProjetoDigitado(const QLineEdit* e) { return Currency::parseBr(e->text().trimmed()).value_or(Currency{}); }

} // namespace

PainelFatProjetos::PainelFatProjetos(TForm_Contratos& tela, QWidget* parent) : PainelCamposContrato(tela, parent)
{
    setObjectName(s("pnlFatProjetos"));
    edtAtivos = nomeado(new QLineEdit, "edtFatProjAtivo");
    edtNovos = nomeado(new QLineEdit, "edtFatProjNovos");
    edtEncerrados = nomeado(new QLineEdit, "edtFatProjEncer");
    edtLitis = nomeado(new QLineEdit, "edtFatProjLitis");
    edtValorMaximo = nomeado(new QLineEdit, "edtValorMaximoFat");
    chkImpAtivos = nomeado(new QCheckBox(s("Imprimir na nota fiscal")), "chkImpAtivos");
    chkImpNovos = nomeado(new QCheckBox(s("Imprimir na nota fiscal")), "chkImpNovos");
    chkImpEncerrados = nomeado(new QCheckBox(s("Imprimir na nota fiscal")), "chkImpEncerrados");
    chkImpLitis = nomeado(new QCheckBox(s("Imprimir na nota fiscal")), "chkImpLitis");
    chkUsaLitis = nomeado(new QCheckBox(s("Verificar o cliente participante do LitisConsórcio")), "chkUsaLitis");
    chkSoPrincipal = nomeado(new QCheckBox(s("Só considerar processos Principais para contagem")), "chkSoPrincipal");
    cbTipoProjNovos = nomeado(new QComboBox, "cbTipoProjNovos");
    cbTipoProjNovos->setMinimumContentsLength(20);
    cbTipoProjNovos->setToolTip(s("Código de serviço faturado por projeto novo"));

    auto* caixa = new QGroupBox(s("Valores por projeto"));
    auto* g = new QGridLayout(caixa);
    const struct {
        const char* rotulo;
        QLineEdit* valor;
        QCheckBox* imprime;
    } linhas[] = {{"Ativos :", edtAtivos, chkImpAtivos},
                  {"Novos :", edtNovos, chkImpNovos},
                  {"Encerrados :", edtEncerrados, chkImpEncerrados},
                  {"LitisConsórcio :", edtLitis, chkImpLitis}};
    // Counts the rows as they are added and ends at 4, so r - 1 below is row 3, the LitisConsórcio
    // line. The other fixed positions also follow the order of linhas: row 0 is Ativos and row 1
    // is Novos, so reordering the table means moving those controls too.
    int r = 0;
    for (const auto& l : linhas) {
        g->addWidget(new QLabel(s(l.rotulo)), r, 0);
        g->addWidget(l.valor, r, 1);
        g->addWidget(l.imprime, r, 2);
        ++r;
    }
    auto* servicoNovos = new QHBoxLayout;
    servicoNovos->addWidget(nomeado(new QLabel(s("Serviço :")), "lblTipoProjNovos"));
    servicoNovos->addWidget(cbTipoProjNovos, 1);
    g->addLayout(servicoNovos, 1, 3);
    g->addWidget(chkUsaLitis, r - 1, 3);
    g->addWidget(chkSoPrincipal, 0, 3);
    g->addWidget(new QLabel(s("Valor máx. por fatura:")), 2, 4);
    g->addWidget(edtValorMaximo, 2, 5);
    // The empty column 6 takes the spare width, which keeps the controls together on the left.
    g->setColumnStretch(6, 1);
    auto* l = new QGridLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(caixa, 0, 0);

    // textEdited, clicked and activated answer to the user and not to setText, setChecked or
    // setCurrentIndex, so filling the panel from a contract does not count as an edit.
    for (QLineEdit* e : {edtAtivos, edtNovos, edtEncerrados, edtLitis, edtValorMaximo})
        connect(e, &QLineEdit::textEdited, this, [this] { alterado(); });
    for (QCheckBox* c : {chkImpAtivos, chkImpNovos, chkImpEncerrados, chkImpLitis, chkUsaLitis, chkSoPrincipal})
        connect(c, &QCheckBox::clicked, this, [this] { alterado(); });
    connect(cbTipoProjNovos, &QComboBox::activated, this, [this] { alterado(); });
}

void PainelFatProjetos::mostraServicoNovos(const QString& codigo)
{
    // Reads the services on first use and keeps them for later contracts, so a service added
    // afterwards is not in this list.
    if (!m_servicosLidos) {
        m_servicosLidos = true;
        cbTipoProjNovos->addItem(QString(), QString());
        for (const auto& [cod, descricao] : dados::servicosAtivos(core::database()))
            cbTipoProjNovos->addItem(cod + s(" - ") + descricao, cod);
    }
    int i = cbTipoProjNovos->findData(codigo);
    // A code that is not among the active services gets an entry of its own, showing just the
    // code, so that a later save does not lose it. With a blank entry and 10 services, the new one
    // lands at index 11, which is count() - 1. It stays in the list for the contracts shown next.
    if (i < 0) {
        cbTipoProjNovos->addItem(codigo, codigo);
        i = cbTipoProjNovos->count() - 1;
    }
    cbTipoProjNovos->setCurrentIndex(i);
}

void PainelFatProjetos::mostraContrato(const Contrato& c)
{
    m_carregando = true;
    // Forgets the edits made to the contract shown before, so completaContrato writes nothing
    // until the user changes something in this one.
    m_alterado = false;
    edtAtivos->setText(c.fatProjAtivo.toBr(2));
    edtNovos->setText(c.fatProjNovos.toBr(2));
    edtEncerrados->setText(c.fatProjEncer.toBr(2));
    edtLitis->setText(c.fatProjLitis.toBr(2));
    edtValorMaximo->setText(c.valorMaximoFat.toBr(2));
    chkImpAtivos->setChecked(c.impAtivos);
    chkImpNovos->setChecked(c.impNovos);
    chkImpEncerrados->setChecked(c.impEncerrados);
    chkImpLitis->setChecked(c.impLitis);
    chkUsaLitis->setChecked(c.usaLitis);
    chkSoPrincipal->setChecked(c.cFatSoPrincipal);
    mostraServicoNovos(c.tipoProjNovos);
    m_carregando = false;
}

void PainelFatProjetos::completaContrato(Contrato& c) const
{
    // An untouched panel leaves the contract alone. The amounts on screen went through toBr(2), so
    // writing them back unedited would replace the stored values with what was displayed. A single
    // edit is enough to write all the fields, not just the one changed.
    if (!m_alterado) return;
    c.fatProjAtivo = valorProjetoDigitado(edtAtivos);
    c.fatProjNovos = valorProjetoDigitado(edtNovos);
    c.fatProjEncer = valorProjetoDigitado(edtEncerrados);
    c.fatProjLitis = valorProjetoDigitado(edtLitis);
    c.valorMaximoFat = valorProjetoDigitado(edtValorMaximo);
    c.impAtivos = chkImpAtivos->isChecked();
    c.impNovos = chkImpNovos->isChecked();
    c.impEncerrados = chkImpEncerrados->isChecked();
    c.impLitis = chkImpLitis->isChecked();
    c.usaLitis = chkUsaLitis->isChecked();
    c.cFatSoPrincipal = chkSoPrincipal->isChecked();
    // Takes the item's data, the bare code, and not its visible text, which also holds the
    // description. The blank entry gives an empty code.
    c.tipoProjNovos = cbTipoProjNovos->currentData().toString();
}

} // namespace lavrix::contracts
