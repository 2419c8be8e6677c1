/*
 * Runs the expense group through the modes kept in m_modo. mostraLinha is the way in: it stores
 * the origin, line and gross value, reads the line's expense into m_debite and picks the mode, and
 * the button handlers later work from those stored copies. After a successful write the expense is
 * read back by its number, shown by mostraDebite and left in the saved mode. ajusta enables the
 * controls to suit the mode. preencheListas has to fill both combos before an expense is shown, or
 * its codes match no item.
 */
#include "payables/screens/painelreembolsorateio.h"

#include "payables/rules/debiterateio.h"
#include "payables/screens/dialogorateio.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace lavrix::payables {

using ::lavrix::text::s;

namespace {

// Builds an "X" button that empties one combo by setting index -1, which escolha() then reads as
// an empty code. The lambda keeps the pointer alvo by value, so the combo must already exist when
// this is called.
QToolButton* botaoLimpaReembolso(QWidget* pai, const char* nome, QComboBox* alvo)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(s(nome));
    b->setText(s("X"));
    ui::conecta(b, &QToolButton::clicked, pai, [alvo] { alvo->setCurrentIndex(-1); });
    return b;
}

} // namespace

PainelReembolsoRateio::PainelReembolsoRateio(QWidget* parent) : QGroupBox(s(" Reembolso "), parent)
{
    setObjectName(s("gbReembolso"));
    auto* g = new QGridLayout(this);
    cmbTipoDebite = new QComboBox(this);
    cmbTipoDebite->setObjectName(s("cmbTipoDebite"));
    cmbAdvogado = new QComboBox(this);
    cmbAdvogado->setObjectName(s("cmbAdvogado"));
    btnApagaTipoDebite = botaoLimpaReembolso(this, "btnApagaTipoDebite", cmbTipoDebite);
    btnApagaAdvogado = botaoLimpaReembolso(this, "btnApagaAdvogado", cmbAdvogado);
    edtValorCliente = new QLineEdit(this);
    edtValorCliente->setObjectName(s("edtValorCliente"));
    edtValorCliente->setAlignment(Qt::AlignRight);
    cbNaoCobrar = new QCheckBox(s("Não Cobrar"), this);
    cbNaoCobrar->setObjectName(s("cbNaoCobrar"));
    edtNumeroDebite = new QLineEdit(this);
    edtNumeroDebite->setObjectName(s("edtNumeroDebite"));
    edtNumeroDebite->setReadOnly(true);
    g->addWidget(new QLabel(s("Tipo de debite"), this), 0, 0);
    g->addWidget(cmbTipoDebite, 0, 1);
    g->addWidget(btnApagaTipoDebite, 0, 2);
    g->addWidget(new QLabel(s("Advogado a creditar"), this), 1, 0);
    g->addWidget(cmbAdvogado, 1, 1);
    g->addWidget(btnApagaAdvogado, 1, 2);
    g->addWidget(new QLabel(s("Valor a cobrar do cliente"), this), 2, 0);
    g->addWidget(edtValorCliente, 2, 1);
    g->addWidget(cbNaoCobrar, 2, 2);
    g->addWidget(new QLabel(s("Número do Debite"), this), 3, 0);
    g->addWidget(edtNumeroDebite, 3, 1);
    auto* botoes = new QGridLayout;
    btnGerarDebite = botaoRateio(this, "btnGerarDebite", s("Gerar Debite"));
    btnEditarDebite = botaoRateio(this, "btnEditarDebite", s("Editar Debite"));
    btnGravarDebite = botaoRateio(this, "btnGravarDebite", s("Gravar Debite"));
    btnCancelarDebite = botaoRateio(this, "btnCancelarDebite", s("Cancelar"));
    botoes->addWidget(btnGerarDebite, 0, 0);
    botoes->addWidget(btnEditarDebite, 0, 1);
    botoes->addWidget(btnGravarDebite, 1, 0);
    botoes->addWidget(btnCancelarDebite, 1, 1);
    g->addLayout(botoes, 4, 0, 1, 3);
    ui::conecta(btnGerarDebite, &QPushButton::clicked, this, [this] { gerarClick(); });
    ui::conecta(btnEditarDebite, &QPushButton::clicked, this, [this] { editarClick(); });
    ui::conecta(btnGravarDebite, &QPushButton::clicked, this, [this] { gravarClick(); });
    ui::conecta(btnCancelarDebite, &QPushButton::clicked, this, [this] { cancelarClick(); });
    // Starts closed: until mostraLinha brings a line there is nothing to generate or edit.
    ajusta(Modo::Fechado);
}

void PainelReembolsoRateio::preencheListas(const QList<ItemLista>& tipos, const QList<ItemLista>& advogados)
{
    cmbTipoDebite->clear();
    for (const ItemLista& t : tipos) cmbTipoDebite->addItem(t.descricao, t.codigo);
    cmbAdvogado->clear();
    for (const ItemLista& a : advogados) cmbAdvogado->addItem(a.descricao, a.codigo);
    // Qt selects the first item added to an empty combo; without this reset an untouched panel
    // would already carry the first type and the first lawyer as if they had been chosen.
    cmbTipoDebite->setCurrentIndex(-1);
    cmbAdvogado->setCurrentIndex(-1);
}

// The only place that changes m_modo. Fields open in Novo and Editando; "Gerar Debite" works only
// in Novo, "Editar Debite" only in Gravado, "Gravar Debite" and "Cancelar" only in Editando. The
// number field is merely greyed out in Fechado and stays read-only in every mode.
void PainelReembolsoRateio::ajusta(Modo modo)
{
    m_modo = modo;
    const bool campos = modo == Modo::Novo || modo == Modo::Editando;
    for (QWidget* w : std::initializer_list<QWidget*>{cmbTipoDebite, btnApagaTipoDebite, cmbAdvogado, btnApagaAdvogado,
                                                       edtValorCliente, cbNaoCobrar})
        w->setEnabled(campos);
    btnGerarDebite->setEnabled(modo == Modo::Novo);
    btnEditarDebite->setEnabled(modo == Modo::Gravado);
    btnGravarDebite->setEnabled(modo == Modo::Editando);
    btnCancelarDebite->setEnabled(modo == Modo::Editando);
    edtNumeroDebite->setEnabled(modo != Modo::Fechado);
}

void PainelReembolsoRateio::mostraDebite()
{
    // With no expense a default one stands in, while the value and number are blanked rather than
    // shown as zeros. A code absent from a combo makes findData return -1, which leaves that combo
    // empty.
    const DebiteRateio d = m_debite.value_or(DebiteRateio{});
    cmbTipoDebite->setCurrentIndex(cmbTipoDebite->findData(d.tipoDeb));
    cmbAdvogado->setCurrentIndex(cmbAdvogado->findData(d.advogado));
    edtValorCliente->setText(m_debite ? d.valorT.toBr(2) : QString());
    cbNaoCobrar->setChecked(d.status == 2);
    edtNumeroDebite->setText(m_debite ? QString::number(d.numero) : QString());
}

void PainelReembolsoRateio::mostraLinha(const OrigemRateio& origem, const LinhaRateioCusteio* linha, Currency bruto,
                                        bool navegando)
{
    m_origem = origem;
    // The line is copied because gerarClick uses it later, when the caller's pointer may no longer
    // be good. A null line becomes a default one.
    m_linha = linha ? *linha : LinhaRateioCusteio{};
    m_bruto = bruto;
    db::Database& db = core::database();
    m_debite = linha && linha->id > 0 ? LeDebiteLinha(db, origem.modo, linha->id) : std::nullopt;
    mostraDebite();
    // The expense is shown before this point even if the group then stays closed, so an existing
    // one can be read for a line that may not be worked on. Closing first also drops the mode of
    // the previous line.
    ajusta(Modo::Fechado);
    if (!navegando || !linha || !linhaAceitaDebite(origem, *linha)) return;
    if (m_debite) {
        ajusta(Modo::Gravado);
        return;
    }
    ajusta(Modo::Novo);
    // The gross value is the proposal unless the parameter asks for the percentage. Setting it
    // beforehand matters when no percentage is found: the message appears, the value field stays
    // blank and the mode stays Novo, yet gerarClick still has a calculated value to pass on.
    m_valorCalculado = bruto;
    if (core::datamGer().LeParametroLogico(s("UsarPerctEncTipoLan"))) {
        const std::optional<Currency> perc = PercEncargosOrigem(db, origem.modo, origem.id);
        if (!perc) {
            ui::information(s(MsgSemTipoLanCPR));
            return;
        }
        m_valorCalculado = valorPropostoDebite(bruto, *perc);
    }
    edtValorCliente->setText(m_valorCalculado.toBr(2));
}

// Collects what is on screen without checking it. A value that cannot be parsed counts as zero, so
// verificaEscolhaDebite sees blank text and bad text alike.
EscolhaDebite PainelReembolsoRateio::escolha() const
{
    return EscolhaDebite{cmbTipoDebite->currentData().toString(), cmbAdvogado->currentData().toString(),
                         cbNaoCobrar->isChecked(),
                         Currency::parseBr(edtValorCliente->text().trimmed()).value_or(Currency())};
}

// A refused choice returns before anything is written or redrawn, so the user's input stays in
// place. The calculated value goes along with the typed one, and the stored record is read again
// to show its number.
void PainelReembolsoRateio::gerarClick()
{
    const EscolhaDebite e = escolha();
    if (const QString recusa = verificaEscolhaDebite(e); !recusa.isEmpty()) {
        ui::error(recusa);
        return;
    }
    db::Database& db = core::database();
    const int numero = GeraDebiteRateio(db, m_origem, m_linha, m_bruto, e, m_valorCalculado, core::session().userCode,
                                        QDateTime::currentDateTime());
    m_debite = LeDebiteRateio(db, numero);
    mostraDebite();
    ajusta(Modo::Gravado);
}

void PainelReembolsoRateio::editarClick()
{
    if (!m_debite) return;
    // Read again because the expense may have been billed since it was shown; status 1 stops here
    // with the mode still Gravado.
    m_debite = LeDebiteRateio(core::database(), m_debite->numero);
    if (m_debite && m_debite->status == 1) {
        ui::warning(s(MsgDebiteFaturado));
        return;
    }
    ajusta(Modo::Editando);
}

void PainelReembolsoRateio::gravarClick()
{
    if (!m_debite) return;
    const EscolhaDebite e = escolha();
    if (const QString recusa = verificaEscolhaDebite(e); !recusa.isEmpty()) {
        ui::error(recusa);
        return;
    }
    db::Database& db = core::database();
    // Both refusals leave the mode in Editando and the typed values untouched; "Cancelar" then
    // loads the stored expense.
    switch (GravaDebiteRateio(db, m_origem, *m_debite, e, core::session().userCode, QDateTime::currentDateTime())) {
    case GravacaoDebite::AlteradoPorOutro: ui::warning(s(MsgDebiteAlteradoOutro)); return;
    case GravacaoDebite::Faturado: ui::warning(s(MsgDebiteFaturado)); return;
    case GravacaoDebite::Gravado: break;
    }
    m_debite = LeDebiteRateio(db, m_debite->numero);
    mostraDebite();
    ajusta(Modo::Gravado);
}

// Drops the typed changes by reading the stored expense again, rather than going back to the copy
// held since editing began.
void PainelReembolsoRateio::cancelarClick()
{
    if (m_debite) m_debite = LeDebiteRateio(core::database(), m_debite->numero);
    mostraDebite();
    ajusta(Modo::Gravado);
}

} // namespace lavrix::payables
