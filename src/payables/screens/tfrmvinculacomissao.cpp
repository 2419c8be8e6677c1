/*
 * Runs a dialog that links one checked receivable to one or more checked commissions and lists the
 * links stored for it. Each side panel supplies a filter, the search result goes back into that
 * panel, and the checked receivable is copied into m_escolhida, from which mostraVinculos loads
 * m_vinculos and the lower grid. Adding and removing work on the rows marked or selected at that
 * moment, write to the database and then reload the links. Grid row i stands for m_vinculos[i], so
 * the two have to be refilled together.
 */
#include "payables/screens/tfrmvinculacomissao.h"

#include "core/session.h"
#include "payables/screens/painelladovinculo.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/decoracao.h"
#include "ui_common/screenregistry.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSet>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::payables {

using ::lavrix::text::s;

namespace {

// The 169 pixels between the two heights make room for pnlVinculos; aplicaLayout switches between
// them and keeps the width.
constexpr int kAlturaComVinculos = 557;
constexpr int kAlturaSemVinculos = 388;

// Joins with commas and no spaces, as the id field is filled: 12 and 15 give "12,15".
QString idsVinculo(const QList<int>& ids)
{
    QStringList l;
    for (int id : ids) l << QString::number(id);
    return l.join(QLatin1Char(','));
}

// A side's filters, or nullopt after the refusal of its dates.
std::optional<FiltroVinculo> filtroVerificado(const PainelLadoVinculo* lado)
{
    // One copy of the filter is both checked and returned, so the search runs with the very dates
    // that passed.
    const FiltroVinculo f = lado->filtro();
    if (const auto recusa = VerificaDatasVinculo(f.usarDatas, f.inicio, f.fim)) {
        ui::warning(*recusa);
        return std::nullopt;
    }
    return f;
}

} // namespace

TfrmVinculaComissao::TfrmVinculaComissao(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("frmVinculaComissao"));
    setWindowTitle(s("Vínculo de contas a receber com comissões"));
    auto* v = new QVBoxLayout(this);
    auto* lados = new QHBoxLayout;
    pcReceber = new PainelLadoVinculo(LadoVinculo::Receber, this);
    pcComissoes = new PainelLadoVinculo(LadoVinculo::Comissoes, this);
    lados->addWidget(pcReceber);
    lados->addWidget(pcComissoes);
    v->addLayout(lados, 1);

    pnlVinculos = new QWidget(this);
    pnlVinculos->setObjectName(s("pnlVinculos"));
    auto* baixo = new QVBoxLayout(pnlVinculos);
    baixo->setContentsMargins(0, 0, 0, 0);
    auto* botoes = new QHBoxLayout;
    btnAdicionar = new QPushButton(s("Adicionar vínculo"), pnlVinculos);
    btnAdicionar->setObjectName(s("btnAdicionar"));
    btnRemover = new QPushButton(s("Remover vínculo"), pnlVinculos);
    btnRemover->setObjectName(s("btnRemover"));
    for (QPushButton* b : {btnAdicionar, btnRemover}) {
        // Buttons in a QDialog are auto-default unless told otherwise, and Enter in a field could
        // then add or remove links.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    botoes->addStretch(1);
    baixo->addLayout(botoes);
    grdVinculos = new QTableWidget(0, 7, pnlVinculos);
    grdVinculos->setObjectName(s("grdVinculos"));
    grdVinculos->setHorizontalHeaderLabels({s("Tipo Doc.a Receber"), s("Nº Doc.a Receber"), s("Cliente"),
                                            s("Tipo Doc.Comissão"), s("Nº Doc.Comissão"), s("Fornecedor"),
                                            s("Valor")});
    grdVinculos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdVinculos->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdVinculos->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grdVinculos->verticalHeader()->hide();
    grdVinculos->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The two name columns, client and supplier, share the width left over by the columns that fit
    // their text.
    for (int nome : {2, 5}) grdVinculos->horizontalHeader()->setSectionResizeMode(nome, QHeaderView::Stretch);
    baixo->addWidget(grdVinculos);
    v->addWidget(pnlVinculos);

    ui::conecta(pcReceber->btnPesquisar, &QPushButton::clicked, this, [this] { PesquisaReceber(); });
    ui::conecta(pcComissoes->btnPesquisar, &QPushButton::clicked, this, [this] { PesquisaComissoes(); });
    // Only the receivables side reports its marks, because they decide which links are shown;
    // marks on commissions are read when a link is added.
    ui::conecta(pcReceber, &PainelLadoVinculo::marcacaoMudou, this,
                [this](int linha, bool marcada) { receberMarcada(linha, marcada); });
    for (PainelLadoVinculo* p : {pcReceber, pcComissoes})
        ui::conecta(p, &QTabWidget::currentChanged, this, [this](int) { aplicaLayout(); });
    ui::conecta(btnAdicionar, &QPushButton::clicked, this, [this] { AdicionaVinculo(); });
    ui::conecta(btnRemover, &QPushButton::clicked, this, [this] { RemoveVinculo(); });
    resize(900, kAlturaSemVinculos);
    aplicaLayout();
}

// Qt calls this at each showing; m_decorada keeps the decoration to the first one, when the child
// widgets already exist.
void TfrmVinculaComissao::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_decorada) return;
    m_decorada = true;
    ui_common::ConfiguraComponentes(this);
}

void TfrmVinculaComissao::Inicia(const QList<int>& receber, const QList<int>& comissoes)
{
    pcReceber->setCurrentWidget(pcReceber->tsFiltro);
    pcComissoes->setCurrentWidget(pcComissoes->tsFiltro);
    // An empty id list starts no search and leaves that side's id field as it was.
    if (!receber.isEmpty()) {
        pcReceber->edtIdCpr->setText(idsVinculo(receber));
        PesquisaReceber();
    }
    if (!comissoes.isEmpty()) {
        pcComissoes->edtIdCpr->setText(idsVinculo(comissoes));
        PesquisaComissoes();
    }
    aplicaLayout();
}

// Refused dates leave the list, the choice and the links untouched. Otherwise the new rows replace
// the old ones and the earlier choice is dropped, so the links grid empties unless exactly one
// receivable was found.
void TfrmVinculaComissao::PesquisaReceber()
{
    const std::optional<FiltroVinculo> f = filtroVerificado(pcReceber);
    if (!f) return;
    pcReceber->mostra(PesquisaReceberVinculo(core::database(), *f));
    m_escolhida.reset();
    // A single result is checked for the user. m_escolhida is set here too, so the links shown do
    // not depend on marca emitting marcacaoMudou.
    if (pcReceber->contas().size() == 1) {
        pcReceber->marca(0, true);
        m_escolhida = pcReceber->contas().first();
    }
    mostraVinculos();
    aplicaLayout();
}

void TfrmVinculaComissao::PesquisaComissoes()
{
    const std::optional<FiltroVinculo> f = filtroVerificado(pcComissoes);
    if (!f) return;
    pcComissoes->mostra(PesquisaComissoesVinculo(core::database(), *f));
    aplicaLayout();
}

// Keeps at most one receivable checked: checking row 4 while row 1 is checked unchecks row 1 and
// makes row 4 the choice. Unchecking clears the choice and empties the links.
void TfrmVinculaComissao::receberMarcada(int linha, bool marcada)
{
    if (marcada) {
        for (int outra : pcReceber->marcadas())
            if (outra != linha) pcReceber->marca(outra, false);
        // Set after the loop, so a choice cleared by unchecking the other rows is filled in again.
        m_escolhida = pcReceber->contas().at(linha);
    } else {
        m_escolhida.reset();
    }
    mostraVinculos();
}

void TfrmVinculaComissao::mostraVinculos()
{
    m_vinculos = m_escolhida ? VinculosDaReceber(core::database(), m_escolhida->id) : QList<LinhaVinculo>{};
    // Dropping to zero rows first discards the old cells before the new ones are created.
    grdVinculos->setRowCount(0);
    grdVinculos->setRowCount(int(m_vinculos.size()));
    for (int i = 0; i < m_vinculos.size(); ++i) {
        const LinhaVinculo& l = m_vinculos[i];
        // The order has to match the header labels set in the constructor; index 6 is the value,
        // aligned right below.
        const QStringList textos{l.tipoDocReceber, l.numDocReceber, l.clienteReceber, l.tipoDocComissao,
                                 l.numDocComissao, l.fornecedor,    l.valor.toBr()};
        for (int c = 0; c < textos.size(); ++c) grdVinculos->setItem(i, c, new QTableWidgetItem(textos[c]));
        grdVinculos->item(i, 6)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

void TfrmVinculaComissao::aplicaLayout()
{
    // Links can be made only from rows in view on both sides, so one side on its filter hides the
    // panel.
    const bool listas = pcReceber->mostraLista() && pcComissoes->mostraLista();
    pnlVinculos->setVisible(listas);
    resize(width(), listas ? kAlturaComVinculos : kAlturaSemVinculos);
}

void TfrmVinculaComissao::AdicionaVinculo()
{
    const QList<int> receber = pcReceber->marcadas();
    if (receber.size() != 1) {
        ui::warning(s("Selecione UMA conta a receber para realizar o vínculo com as comissões."));
        return;
    }
    const QList<int> linhas = pcComissoes->marcadas();
    if (linhas.isEmpty()) {
        ui::warning(s("Selecione uma ou mais comissões para vincular com a conta a receber."));
        return;
    }
    // Row numbers are turned into ids, and the receivable is copied, before PesquisaComissoes
    // replaces the list those rows refer to.
    QList<int> comissoes;
    for (int linha : linhas) comissoes << pcComissoes->contas().at(linha).id;
    const ContaVinculo escolhida = pcReceber->contas().at(receber.first());
    AdicionaVinculos(core::database(), escolhida, comissoes, core::session().userCode, QDateTime::currentDateTime());
    PesquisaComissoes();
    m_escolhida = escolhida;
    mostraVinculos();
}

void TfrmVinculaComissao::RemoveVinculo()
{
    // Selected rows are gathered as a set and m_vinculos is then walked in order, so links go out
    // in list order whatever order they were selected in.
    QSet<int> linhas;
    for (const QModelIndex& i : grdVinculos->selectionModel()->selectedRows()) linhas.insert(i.row());
    if (linhas.isEmpty()) {
        ui::warning(s("Selecione um ou mais vínculos a serem excluídos."));
        return;
    }
    QList<LinhaVinculo> escolhidos;
    for (int i = 0; i < m_vinculos.size(); ++i)
        if (linhas.contains(i)) escolhidos << m_vinculos[i];
    RemoveVinculos(core::database(), escolhidos, core::session().userCode, QDateTime::currentDateTime());
    mostraVinculos();
}

void registraTelaVinculaComissao()
{
    // The request is ignored and Inicia is not called, so ids reach the screen only through a
    // later call to it.
    ui_common::registerScreen(s("TfrmVinculaComissao"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TfrmVinculaComissao(pai);
    });
}

} // namespace lavrix::payables
