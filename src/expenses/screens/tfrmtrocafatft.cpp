/*
 * Moves the time sheets of one invoice to another through a three-step wizard: find the source,
 * find the destination, confirm. The tabs share one grid and one result list, m_receitas, so each
 * step clears the search on leaving and going back runs it again. The chosen invoices are kept in
 * m_origem and m_destino, where a cprIdent of 0 means not chosen. Each "Próximo" validates before
 * the next tab is shown, and mostraAba hides the other tabs so that the steps cannot be skipped.
 */
#include "expenses/screens/tfrmtrocafatft.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/regrastela.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lavrix::expenses {

namespace {

using ::lavrix::text::s;

// The values are the tab indexes used by mostraAba, so they must follow the order of the addTab
// calls in the constructor.
enum AbaTroca { AbaOrigem, AbaDestino, AbaTrocaFatura };

template <class T>
T* nomeTroca(T* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// The data module's document types, by code.
void preencheTiposDoc(QComboBox* cb)
{
    // The blank first item leaves the type unchosen when the tab opens; it is also all the list
    // offers if the lookup is not available.
    cb->addItem(QString());
    if (const db::RecordSet* tipos = core::datamGer().lookup(s("TDoc")))
        for (int i = 0; i < tipos->recordCount(); ++i) cb->addItem(tipos->valueAt(i, s("Codigo")).toString().trimmed());
}

void mostraMensagemTroca(const MensagemTroca& m)
{
    // Kinds other than warning and error are shown as information.
    switch (m.tipo) {
    case ui::PromptKind::Warning: ui::warning(m.texto); break;
    case ui::PromptKind::Error: ui::error(m.texto); break;
    default: ui::information(m.texto); break;
    }
}

} // namespace

TfrmTrocaFatFT::TfrmTrocaFatFT(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("frmTrocaFatFT"));
    setWindowTitle(s("Trocar número de fatura de ficha tempo"));
    auto* raiz = new QVBoxLayout(this);
    pgcTroca = nomeTroca(new QTabWidget(this), "pgcTroca");
    // abaPesquisa fills the control pointers passed to it, so the tabs must be built before the
    // connections further down. The source is the first step and gets no "Voltar" button.
    pgcTroca->addTab(abaPesquisa("tsOrigem", "Origem", s("Localizar Fatura de Origem"), cbTipoDocOrigem, edtNumOrigem,
                                 btnLocalizarOrigem, nullptr, btnProximoOrigem),
                     s("Fatura de Origem"));
    pgcTroca->addTab(abaPesquisa("tsDestino", "Destino", s("Localizar Fatura de Destino"), cbTipoDocDestino, edtNumDestino,
                                 btnLocalizarDestino, &btnVoltarDestino, btnProximoDestino),
                     s("Fatura de Destino"));
    pgcTroca->addTab(abaTroca(), s("Troca Fatura"));
    raiz->addWidget(pgcTroca);

    grdFaturas = nomeTroca(new ui_common::Grid(this), "grdFaturas");
    m_modelo = new QStandardItemModel(this);
    // The columns must keep the order in which pesquisa() writes the values of a row.
    ui_common::montaGridModelo(grdFaturas, m_modelo,
                               {{s("Numdoc"), s("NumDoc"), 90},
                                {s("Cpr_ident"), s("Cpr Ident"), 80},
                                {s("Tipolan"), s("Cod. Tipo "), 80},
                                {s("Descricao"), s("Tipo Lançamento"), 180},
                                {s("Nome"), s("Cliente"), 240}},
                               {});
    grdFaturas->setMultiSelect(false);
    raiz->addWidget(grdFaturas, 1);
    resize(720, 480);

    ui::conecta(btnLocalizarOrigem, &QPushButton::clicked, this, [this] { btnLocalizarOrigemClick(); });
    ui::conecta(btnProximoOrigem, &QPushButton::clicked, this, [this] { btnProximoOrigemClick(); });
    ui::conecta(btnLocalizarDestino, &QPushButton::clicked, this, [this] { btnLocalizarDestinoClick(); });
    ui::conecta(btnVoltarDestino, &QPushButton::clicked, this, [this] { btnVoltarDestinoClick(); });
    ui::conecta(btnProximoDestino, &QPushButton::clicked, this, [this] { btnProximoDestinoClick(); });
    ui::conecta(btnTrocar, &QPushButton::clicked, this, [this] { btnTrocarClick(); });
    ui::conecta(btnVoltarTroca, &QPushButton::clicked, this, [this] { btnVoltarTrocaClick(); });
    ui_common::AplicaRegrasTela(this);
}

// One search tab: the document type, the number and the tab's buttons
// (the search first, then "Voltar" where there is one, then "Próximo").
QWidget* TfrmTrocaFatFT::abaPesquisa(const char* nome, const char* sufixo, const QString& localizar, QComboBox*& tipoDoc,
                                     QLineEdit*& numero, QPushButton*& botaoLocalizar, QPushButton** voltar,
                                     QPushButton*& proximo)
{
    // Builds the object name from the control's prefix and the tab's suffix: "btnLocalizar" with
    // "Origem" gives "btnLocalizarOrigem".
    const auto nomeDe = [sufixo](const char* prefixo) { return QString::fromLatin1(prefixo) + QString::fromLatin1(sufixo); };
    auto* aba = nomeTroca(new QWidget, nome);
    auto* f = new QFormLayout(aba);
    tipoDoc = new QComboBox(aba);
    tipoDoc->setObjectName(nomeDe("cbTipoDoc"));
    preencheTiposDoc(tipoDoc);
    numero = new QLineEdit(aba);
    numero->setObjectName(nomeDe("edtNum"));
    f->addRow(s("Tipo Doc."), tipoDoc);
    f->addRow(s("Número da Fatura"), numero);
    auto* botoes = new QHBoxLayout;
    botaoLocalizar = new QPushButton(localizar, aba);
    botaoLocalizar->setObjectName(nomeDe("btnLocalizar"));
    botoes->addWidget(botaoLocalizar);
    botoes->addStretch(1);
    // Null when the step has nothing to go back to; otherwise the caller's pointer receives the
    // new button.
    if (voltar) {
        *voltar = new QPushButton(s("Voltar"), aba);
        (*voltar)->setObjectName(nomeDe("btnVoltar"));
        botoes->addWidget(*voltar);
    }
    proximo = new QPushButton(s("Próximo"), aba);
    proximo->setObjectName(nomeDe("btnProximo"));
    botoes->addWidget(proximo);
    f->addRow(botoes);
    return aba;
}

// Builds the confirmation tab. The labels that receive values go into m_resumo in a fixed order,
// five of the source and then four of the destination; btnProximoDestinoClick fills them by
// position.
QWidget* TfrmTrocaFatFT::abaTroca()
{
    auto* aba = nomeTroca(new QWidget, "tsTroca");
    auto* g = new QGridLayout(aba);
    g->addWidget(new QLabel(s("<b>Fatura de Origem</b>"), aba), 0, 0, 1, 2);
    g->addWidget(new QLabel(s("<b>Fatura de Destino</b>"), aba), 0, 2, 1, 2);
    static const char* const rotulos[] = {"Cpr Ident.:", "Número.:", "Tipo Doc.:", "Tipo Lançamento.:", "Total Fichas.:"};
    static const char* const origem[] = {"lblOrigemCpr", "lblOrigemNumero", "lblOrigemTipoDoc", "lblOrigemTipoLan",
                                         "lblOrigemTotal"};
    static const char* const destino[] = {"lblDestinoCpr", "lblDestinoNumero", "lblDestinoTipoDoc", "lblDestinoTipoLan"};
    // Row 0 holds the titles, so caption i goes to row i + 1 and the buttons to row 6, below the
    // last caption.
    for (int i = 0; i < 5; ++i) {
        g->addWidget(new QLabel(QString::fromUtf8(rotulos[i]), aba), i + 1, 0);
        m_resumo << nomeTroca(new QLabel(aba), origem[i]);
        g->addWidget(m_resumo.last(), i + 1, 1);
    }
    // One row fewer than the source: the total of time sheets belongs to the source invoice alone,
    // so the destination has no label for it.
    for (int i = 0; i < 4; ++i) {
        g->addWidget(new QLabel(QString::fromUtf8(rotulos[i]), aba), i + 1, 2);
        m_resumo << nomeTroca(new QLabel(aba), destino[i]);
        g->addWidget(m_resumo.last(), i + 1, 3);
    }
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    auto* botoes = new QHBoxLayout;
    btnVoltarTroca = nomeTroca(new QPushButton(s("Voltar"), aba), "btnVoltarTroca");
    btnTrocar = nomeTroca(new QPushButton(s("Trocar"), aba), "btnTrocar");
    botoes->addStretch(1);
    botoes->addWidget(btnVoltarTroca);
    botoes->addWidget(btnTrocar);
    g->addLayout(botoes, 6, 0, 1, 4);
    return aba;
}

void TfrmTrocaFatFT::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous events come from the window system, for example when a minimized window is
    // restored; the wizard must then keep its step and choices. When the program shows the dialog,
    // it starts over.
    if (e->spontaneous()) return;
    ui_common::ConfiguraGrid(grdFaturas);
    grdFaturas->setMultiSelect(false);
    grdFaturas->setPopupMenu(nullptr); // the wizard's list offers no pop-up menu
    ui_common::RestauraLayoutGrid(this, grdFaturas);
    // Each "Próximo" stays off until a search of its own tab has found something.
    btnProximoOrigem->setEnabled(false);
    btnProximoDestino->setEnabled(false);
    mostraAba(AbaOrigem);
    limpaValores();
}

void TfrmTrocaFatFT::mostraAba(int aba)
{
    // Hides the headers of the other steps, leaving the buttons as the way to move between tabs.
    for (int i = 0; i < pgcTroca->count(); ++i) pgcTroca->setTabVisible(i, i == aba);
    pgcTroca->setCurrentIndex(aba);
}

// Loads the receivables with this number and type into the list and the grid, and returns how many
// were found. Row i of m_modelo is m_receitas[i], so the two must be filled and cleared together.
int TfrmTrocaFatFT::pesquisa(const QString& tipoDoc, const QString& numero)
{
    m_receitas = ReceitasDoNumero(core::database(), numero.trimmed(), tipoDoc.trimmed());
    m_modelo->removeRows(0, m_modelo->rowCount());
    for (const ReceitaTroca& r : m_receitas) {
        QList<QStandardItem*> linha;
        for (const QString& v : {r.numDoc, QString::number(r.cprIdent), r.tipoLan, r.descricaoTipoLan, r.nomeCliente})
            linha << new QStandardItem(v);
        m_modelo->appendRow(linha);
    }
    // Makes the first row current, so a search with a single result can go straight to "Próximo".
    if (!m_receitas.isEmpty()) grdFaturas->setCurrent(grdFaturas->gridModel()->index(0, 0));
    return int(m_receitas.size());
}

void TfrmTrocaFatFT::fechaPesquisa()
{
    m_receitas.clear();
    m_modelo->removeRows(0, m_modelo->rowCount());
}

ReceitaTroca TfrmTrocaFatFT::escolhida() const
{
    // The grid's row is translated to the row of m_modelo, because the position on screen need not
    // be the position in m_receitas.
    const QModelIndex fonte = grdFaturas->gridModel()->sourceIndex(grdFaturas->currentIndex());
    // Without a current row, a single result is taken as the choice; with none or several the row
    // is -1 and an empty receivable is returned, which the callers detect by its cprIdent of 0.
    const int linha = fonte.isValid() ? fonte.row() : (m_receitas.size() == 1 ? 0 : -1);
    return linha >= 0 && linha < m_receitas.size() ? m_receitas[linha] : ReceitaTroca{};
}

// Forgets both invoices and the total, and blanks the summary. With both cprIdent back to 0,
// btnTrocarClick does nothing until the steps are gone through again.
void TfrmTrocaFatFT::limpaValores()
{
    m_origem = {};
    m_destino = {};
    m_totalFichas = 0;
    for (QLabel* l : m_resumo) l->clear();
}

void TfrmTrocaFatFT::btnLocalizarOrigemClick()
{
    const MensagemTroca m = VerificaPesquisaTroca(cbTipoDocOrigem->currentText(), edtNumOrigem->text(), true);
    if (!m.passou()) return mostraMensagemTroca(m);
    // The search runs inside this call: it fills the grid, and its count decides whether there is
    // something to tell the user. A notice here does not end the method, since results may still
    // have been listed.
    const MensagemTroca aviso = AvisoReceitasEncontradas(pesquisa(cbTipoDocOrigem->currentText(), edtNumOrigem->text()));
    if (!aviso.passou()) mostraMensagemTroca(aviso);
    if (!m_receitas.isEmpty()) btnProximoOrigem->setEnabled(true);
}

void TfrmTrocaFatFT::btnProximoOrigemClick()
{
    const ReceitaTroca r = escolhida();
    if (r.cprIdent == 0) return;
    // Receives the number of time sheets from the check, and is kept in m_totalFichas once the
    // source is accepted.
    int fichas = 0;
    const MensagemTroca m =
        VerificaOrigemTroca(core::database(), r, core::datamGer().sistemaTexto(s("LanVenda")), fichas);
    if (!m.passou()) return mostraMensagemTroca(m);
    m_origem = FaturaDaReceita(r);
    m_totalFichas = fichas;
    // Empties the shared list, so a receivable found as source is not left on the destination tab
    // to be picked there.
    fechaPesquisa();
    mostraAba(AbaDestino);
}

void TfrmTrocaFatFT::btnLocalizarDestinoClick()
{
    // The last argument tells the check which invoice is being searched: false for the
    // destination, true for the source.
    const MensagemTroca m = VerificaPesquisaTroca(cbTipoDocDestino->currentText(), edtNumDestino->text(), false);
    if (!m.passou()) return mostraMensagemTroca(m);
    const MensagemTroca aviso = AvisoReceitasEncontradas(pesquisa(cbTipoDocDestino->currentText(), edtNumDestino->text()));
    if (!aviso.passou()) mostraMensagemTroca(aviso);
    if (!m_receitas.isEmpty()) btnProximoDestino->setEnabled(true);
}

void TfrmTrocaFatFT::btnVoltarDestinoClick()
{
    mostraAba(AbaOrigem);
    // The grid was emptied on leaving the source step, so the search is repeated with the accepted
    // invoice's own type and number, not with what the fields hold.
    pesquisa(m_origem.tipoDoc, m_origem.numDoc);
}

void TfrmTrocaFatFT::btnProximoDestinoClick()
{
    const ReceitaTroca r = escolhida();
    if (r.cprIdent == 0) return;
    m_destino = FaturaDaReceita(r);
    // Compares the two invoices; on refusal the tab and the list stay as they are, and another
    // destination can be chosen.
    const MensagemTroca m = VerificaDestinoTroca(m_origem, m_destino);
    if (!m.passou()) return mostraMensagemTroca(m);
    fechaPesquisa();
    mostraAba(AbaTrocaFatura);
    // Nine values in the order of m_resumo: source ident, number, document type, entry type and
    // total, then the destination's first four. A label added in abaTroca needs its value at the
    // same position here, as the loop below indexes this list by label.
    const QStringList valores = {QString::number(m_origem.cprIdent), m_origem.numDoc, m_origem.tipoDoc, m_origem.tipoLan,
                                 QString::number(m_totalFichas), QString::number(m_destino.cprIdent), m_destino.numDoc,
                                 m_destino.tipoDoc, m_destino.tipoLan};
    for (int i = 0; i < m_resumo.size(); ++i) m_resumo[i]->setText(valores[i]);
}

void TfrmTrocaFatFT::btnTrocarClick()
{
    // Both invoices must be chosen; this also makes a second click after a successful exchange do
    // nothing.
    if (m_origem.cprIdent == 0 || m_destino.cprIdent == 0) return;
    const MensagemTroca m = TrocaFaturaFichas(core::database(), m_origem, m_destino, core::session().userCode,
                                              QDateTime::currentDateTime());
    mostraMensagemTroca(m);
    // An information message is taken as success and clears the choices. After a warning or an
    // error they stay, so the user can try again or go back.
    if (m.tipo == ui::PromptKind::Information) limpaValores();
}

void TfrmTrocaFatFT::btnVoltarTrocaClick()
{
    mostraAba(AbaDestino);
    // Lists the destination again from the saved invoice, since the grid was emptied when the
    // confirmation tab was opened.
    pesquisa(m_destino.tipoDoc, m_destino.numDoc);
}

} // namespace lavrix::expenses
