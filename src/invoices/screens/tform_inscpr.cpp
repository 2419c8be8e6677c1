/*
 * Searches a client's receivables and copies the chosen ones into an invoice. inicia has to run
 * first, because it stores the invoice number and client that the search and the transfer both
 * use. procuraClick then fills m_linhas and the grid together, so grid row i always stands for
 * m_linhas[i]. transferirClick relies on that match to turn the selected rows back into records.
 * The outcome stays in m_resultado, where the caller can still read it after the dialog closes.
 */
#include "invoices/screens/tform_inscpr.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "invoices/data/geracaonfsedados.h"
#include "invoices/rules/geracaonfse.h"
#include "invoices/screens/tfrm_nfse_cambio.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/camposfiltro.h"
#include "ui_common/decoracao.h"
#include "ui_common/regrastela.h"
#include "ui_common/pickers/tform_entrfin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace lavrix::invoices {

using text::s;

TForm_InsCPR::TForm_InsCPR(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("TForm_InsCPR"));
    setWindowTitle(s("Insere CPR"));
    setModal(true);
    auto* raiz = new QVBoxLayout(this);
    auto* filtros = new QGridLayout;
    chkUsarDatas = new QCheckBox(s("Usar Datas"), this);
    chkUsarDatas->setObjectName(s("chkUsarDatas"));
    dtInicio = new QDateEdit(this);
    dtInicio->setObjectName(s("dtInicio"));
    dtFim = new QDateEdit(this);
    dtFim->setObjectName(s("dtFim"));
    for (QDateEdit* d : {dtInicio, dtFim}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(s("dd/MM/yyyy"));
    }
    cbTipoData = new QComboBox(this);
    cbTipoData->setObjectName(s("cbTipoData"));
    cbTipoData->addItems({s("Competência"), s("Vencimento"), s("Programação"), s("Baixa"), s("Digitação")});
    // The search receives the position in this list, not the text, so reordering the items would
    // change which date is filtered. Position 1 is "Vencimento".
    cbTipoData->setCurrentIndex(1);
    filtros->addWidget(chkUsarDatas, 0, 0);
    filtros->addWidget(new QLabel(s("Inicio"), this), 0, 1);
    filtros->addWidget(dtInicio, 0, 2);
    filtros->addWidget(new QLabel(s("Fim"), this), 0, 3);
    filtros->addWidget(dtFim, 0, 4);
    filtros->addWidget(new QLabel(s("Usar data de  : "), this), 0, 5);
    filtros->addWidget(cbTipoData, 0, 6);
    auto* doc = new QGroupBox(s("Documento / Filtro"), this);
    auto* g = new QGridLayout(doc);
    edtTipo = ui_common::campoFiltro(doc, "edtTipo");
    edtNumero = ui_common::campoFiltro(doc, "edtNumero");
    edtTipoLan = ui_common::campoFiltro(doc, "edtTipoLan");
    cbUnidade = new QComboBox(doc);
    cbUnidade->setObjectName(s("cbUnidade"));
    cbStatus = new QComboBox(doc);
    cbStatus->setObjectName(s("cbStatus"));
    // As with the date type, the position goes to the search as the status, and -1 means nothing
    // is chosen. New entries or a new order here must agree with what the search expects.
    cbStatus->addItems({s("Aguard. Departamento"), s("Aguard. Diretoria"), s("Liberado p/ Baixa"), s("Baixado Parcialmente"),
                        s("Todos em Aberto")});
    cbStatus->setCurrentIndex(-1);
    btnLimpaUnidade = ui_common::botaoFiltro(doc, "btnLimpaUnidade", s("X"));
    btnTipoLan = ui_common::botaoFiltro(doc, "btnTipoLan", s("..."));
    btnLimpaStatus = ui_common::botaoFiltro(doc, "btnLimpaStatus", s("X"));
    g->addWidget(new QLabel(s("Tipo"), doc), 0, 0);
    g->addWidget(edtTipo, 0, 1);
    g->addWidget(new QLabel(s("Número"), doc), 0, 2);
    g->addWidget(edtNumero, 0, 3);
    g->addWidget(new QLabel(s("Unidade"), doc), 1, 0);
    g->addWidget(cbUnidade, 1, 1, 1, 3);
    g->addWidget(btnLimpaUnidade, 1, 4);
    g->addWidget(new QLabel(s("Status :"), doc), 2, 0);
    g->addWidget(cbStatus, 2, 1, 1, 3);
    g->addWidget(btnLimpaStatus, 2, 4);
    g->addWidget(new QLabel(s("Tipo de Lancamento"), doc), 3, 0);
    g->addWidget(edtTipoLan, 3, 1, 1, 3);
    g->addWidget(btnTipoLan, 3, 4);
    raiz->addLayout(filtros);
    raiz->addWidget(doc);
    // The nine headers must stay in the order of the text list that procuraClick builds for each
    // row, since cells are filled by position.
    gridCPR = new QTableWidget(0, 9, this);
    gridCPR->setObjectName(s("gridCPR"));
    gridCPR->setHorizontalHeaderLabels({s("TipoDoc"), s("Num Doc"), s("Nº NF"), s("Vencimento"), s("Valor Liq."),
                                        s("Valor Bruto"), s("Desconto"), s("Descricao"), s("Moeda")});
    gridCPR->setSelectionBehavior(QAbstractItemView::SelectRows);
    // In this mode a plain click toggles a row, so several receivables can be picked without
    // holding Ctrl.
    gridCPR->setSelectionMode(QAbstractItemView::MultiSelection);
    gridCPR->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridCPR->horizontalHeader()->setStretchLastSection(true);
    raiz->addWidget(gridCPR, 1);
    chkTransferirDescricao = new QCheckBox(s("Transferir descrição para o cabeçalho da nota"), this);
    chkTransferirDescricao->setObjectName(s("chkTransferirDescricao"));
    raiz->addWidget(chkTransferirDescricao);
    auto* botoes = new QHBoxLayout;
    btnProcura = new QPushButton(s("&Procura"), this);
    btnProcura->setObjectName(s("btnProcura"));
    btnTransferir = new QPushButton(s("&Transferir"), this);
    btnTransferir->setObjectName(s("btnTransferir"));
    btnTransferir->setToolTip(s("Grava e Sai"));
    btnTransferir->setDefault(true);
    // Stays disabled until a search brings rows; procuraClick switches it after each search.
    btnTransferir->setEnabled(false);
    btnCancelar = new QPushButton(s("Cancelar"), this);
    btnCancelar->setObjectName(s("btnCancelar"));
    btnCancelar->setToolTip(s("Cancela Alterações"));
    botoes->addWidget(btnProcura);
    botoes->addStretch();
    botoes->addWidget(btnTransferir);
    botoes->addWidget(btnCancelar);
    raiz->addLayout(botoes);
    resize(900, 560);

    ui::conecta(chkUsarDatas, &QCheckBox::toggled, this, [this](bool on) { usarDatasMudou(on); });
    ui::conecta(btnLimpaUnidade, &QToolButton::clicked, this, [this] { cbUnidade->setCurrentIndex(-1); });
    ui::conecta(btnLimpaStatus, &QToolButton::clicked, this, [this] { cbStatus->setCurrentIndex(-1); });
    // The picker starts from the code already typed, and whatever it returns replaces the field's
    // text.
    ui::conecta(btnTipoLan, &QToolButton::clicked, this, [this] {
        edtTipoLan->setText(ui_common::Form_entrFin().IniciaLan(edtTipoLan->text()));
    });
    // A typed entry type is checked on leaving it; an unknown one is told and left to correct.
    ui::conecta(edtTipoLan, &QLineEdit::editingFinished, this, [this] {
        // A blank field skips the check, so the entry type can be left out of the search.
        const QString codigo = edtTipoLan->text().trimmed();
        if (!codigo.isEmpty() && ui_common::Form_entrFin().AskLan(codigo, false).isEmpty()) edtTipoLan->setFocus();
    });
    ui::conecta(btnProcura, &QPushButton::clicked, this, [this] { procuraClick(); });
    ui::conecta(btnTransferir, &QPushButton::clicked, this, [this] { transferirClick(); });
    ui::conecta(btnCancelar, &QPushButton::clicked, this, [this] { reject(); });
    ui_common::AplicaRegrasTela(this);
    ui_common::ConfiguraComponentes(this);
}

// Resets the search for one invoice. The dates go to the first and last day of the current month:
// on 10 February 2024 they become 01/02/2024 and 29/02/2024. They are set even when "Usar Datas"
// is off, so they are ready if the user turns it on.
void TForm_InsCPR::inicia(const QString& numeroNota, const QString& cliente)
{
    m_nota = numeroNota;
    m_cliente = cliente;
    // Emptying the box first keeps a second call from listing the units twice. The description is
    // shown and the code travels as item data.
    cbUnidade->clear();
    for (const auto& [codigo, descricao] : ListaUnidadesGeracaoNFSe(core::database())) cbUnidade->addItem(descricao, codigo);
    // Qt selects the first item added to an empty box, so the choice is removed again; otherwise
    // the search would start narrowed to the first unit.
    cbUnidade->setCurrentIndex(-1);
    if (cbStatus->currentIndex() < 0) cbStatus->setCurrentIndex(4);
    const QDate hoje = QDate::currentDate();
    dtInicio->setDate(QDate(hoje.year(), hoje.month(), 1));
    dtFim->setDate(QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    // The toggled signal fires only on a change, so the date fields are brought in line with the
    // box by hand here.
    usarDatasMudou(chkUsarDatas->isChecked());
    chkTransferirDescricao->setChecked(TransfereDescricaoNoPerfil(core::datamGer().instalacao()));
}

void TForm_InsCPR::usarDatasMudou(bool marcado)
{
    dtInicio->setEnabled(marcado);
    dtFim->setEnabled(marcado);
}

// Gathers the filters, replaces m_linhas with the result and redraws the grid from it.
// transferirClick calls it again after a transfer to refresh the rows.
void TForm_InsCPR::procuraClick()
{
    FiltroInsCPR f;
    f.cliente = m_cliente;
    f.usarDatas = chkUsarDatas->isChecked();
    // Invalid dates stop the search only when dates are in use. Otherwise they are still copied to
    // the filter, with usarDatas false beside them.
    if (f.usarDatas && (!dtInicio->date().isValid() || !dtFim->date().isValid())) {
        ui::warning(s("Data inválida !"));
        return;
    }
    f.inicio = dtInicio->date();
    f.fim = dtFim->date();
    f.colunaData = cbTipoData->currentIndex();
    f.tipoDoc = edtTipo->text().trimmed();
    f.numDoc = edtNumero->text().trimmed();
    f.tipoLan = edtTipoLan->text().trimmed();
    // With no unit chosen, currentData is an invalid QVariant and becomes an empty string.
    f.unidade = cbUnidade->currentData().toString();
    f.status = cbStatus->currentIndex();
    m_linhas = PesquisaInsCPR(core::database(), f);
    // Rows picked in the previous search are deselected first, because the same positions may now
    // hold other receivables.
    gridCPR->clearSelection();
    gridCPR->setRowCount(int(m_linhas.size()));
    for (int i = 0; i < int(m_linhas.size()); ++i) {
        const LinhaInsCPR& l = m_linhas[size_t(i)];
        const QStringList c = {l.tipoDoc, l.numDoc, l.numNf, l.vencimento.date().toString(s("dd/MM/yyyy")),
                               TextoValorNFSe(l.valor), TextoValorNFSe(l.valorBruto()), TextoValorNFSe(l.desconto),
                               l.descricao, l.moeda};
        // The table takes ownership of each new item and deletes the one it replaces, so repeated
        // searches leave nothing behind.
        for (int k = 0; k < c.size(); ++k) gridCPR->setItem(i, k, new QTableWidgetItem(c[k]));
    }
    gridCPR->resizeColumnsToContents();
    btnTransferir->setEnabled(!m_linhas.empty());
}

void TForm_InsCPR::transferirClick()
{
    const QModelIndexList selecao = gridCPR->selectionModel()->selectedRows();
    if (selecao.isEmpty()) {
        ui::error(s("Nenhuma Conta foi selecionada."));
        return;
    }
    std::vector<LinhaInsCPR> escolhidas;
    // The grid row is used directly as an index into m_linhas. This holds because sorting is not
    // enabled on the table; turning it on would transfer the wrong receivables.
    for (const QModelIndex& i : selecao) escolhidas.push_back(m_linhas[size_t(i.row())]);
    db::Database db = core::database();
    const TransferenciaInsCPR t =
        PreparaTransferenciaInsCPR(db, m_nota, m_cliente, chkTransferirDescricao->isChecked(), core::session().userCode);
    m_resultado = TransfereInsCPR(db, t, escolhidas);
    for (const QString& recusa : m_resultado.recusas) ui::warning(recusa);
    // A transfer in which nothing was inserted skips the exchange screen, even if a foreign
    // currency was involved.
    if (m_resultado.inseridos > 0 && m_resultado.moedaEstrangeira) {
        TFrm_NFSe_Cambio cambio(this);
        cambio.Inicia(m_resultado.ids, 2, m_nota);
    }
    procuraClick();
    // The dialog closes as accepted even when no row was inserted, so inseridos() tells whether
    // the invoice gained items, not the dialog result.
    accept();
}

} // namespace lavrix::invoices
