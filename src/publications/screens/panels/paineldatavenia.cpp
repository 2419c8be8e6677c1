/*
 * Shows the movements loaded from a Data Venia file and lets the user insert them all or hide some
 * from the clients. abre must run first: it fills the record set, builds the grid's model on its
 * first call and turns the buttons on. The insert button only emits insercaoPedida, because the
 * layout's description comes from outside; the receiver is expected to call Button1Click with it.
 * The hide button is handled here, on the selected rows, and the record set is then read again so
 * that the grid shows the change.
 */
#include "publications/screens/panels/paineldatavenia.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "publications/data/consultasimportacao.h"
#include "publications/data/tabelastrabalho.h"
#include "publications/rules/correcoespublicacao.h"
#include "publications/rules/tthreadimportacao.h"
#include "publications/rules/ajustepublicacoes.h"
#include "publications/rules/gradetratamento.h"
#include "publications/rules/importacaopublicacoes.h"
#include "publications/screens/panels/controlespublicacoes.h"
#include "publications/screens/panels/pintortratamento.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridmodel.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSet>
#include <QTreeView>
#include <QVBoxLayout>

namespace lavrix::publications {

using ::lavrix::text::s;

PainelDataVenia::PainelDataVenia(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("TabVerDataVenia"));
    auto* l = new QVBoxLayout(this);
    m_registros = new db::RecordSet(this);
    m_registros->setObjectName(s("qryDatav"));
    // A calculated column that turns the numeric Atualiza into words: 0 or null gives "Não", any
    // other number "Sim".
    m_registros->addCalculatedField(s("MostraCli"), db::ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        return r.value(s("Atualiza")).toInt() != 0 ? s("Sim") : s("Não");
    }).setDisplayLabel(s("Mostra Cli?"));
    m_grade = new ui_common::Grid(this);
    m_grade->setObjectName(s("gridDatav"));
    m_grade->setMultiSelect(true);
    l->addWidget(m_grade, 1);
    auto* r = new QHBoxLayout;
    m_insere = controles::botao(this, s("Button1"), s("&Inserir Movimentação no CP"));
    m_naoMostraCliente = controles::botao(this, s("BtnNaoMostrarCliente"), s("Não Mostrar p/ Cliente"));
    r->addStretch();
    r->addWidget(m_naoMostraCliente);
    r->addWidget(m_insere);
    l->addLayout(r);
    ui::conecta(m_insere, &QPushButton::clicked, this, [this] { emit insercaoPedida(); });
    ui::conecta(m_naoMostraCliente, &QPushButton::clicked, this, [this] { BtnNaoMostrarClienteClick(); });
}

void PainelDataVenia::abre()
{
    // Closed before the database and the SQL are set again, so a second call reads the table
    // afresh.
    m_registros->close();
    m_registros->setDatabase(core::database());
    m_registros->setSql(SqlDataVenia());
    m_registros->setReadOnly(true);
    m_registros->open();
    // The model, captions and painter are set up once; later calls reuse them, since the model
    // stays bound to the same record set.
    if (!m_grade->sourceModel()) {
        m_grade->setSourceModel(new db::RecordSetModel(m_registros, m_grade));
        const QHash<QString, QString> titulos = {{s("Codigo_comp"), s("Pasta")}, {s("DT_mov"), s("Data")},
                                                 {s("teto_mov"), s("Movimentacao")}, {s("outraparte"), s("Outra Parte")}};
        for (auto it = titulos.cbegin(); it != titulos.cend(); ++it) {
            // A field the query does not return gives a negative column and is skipped. The hash
            // has no fixed order, which does no harm because only captions are set.
            const int c = m_grade->columnByField(it.key());
            if (c >= 0) m_grade->updateColumn(c, [&](ui_common::GridColumn& col) { col.caption = it.value(); });
        }
        // Hidden only in the grid: the row painter and MostraCli still read Atualiza from the
        // record set.
        for (const QString& oculto : {s("Atualiza"), s("ProcNum")}) {
            const int c = m_grade->columnByField(oculto);
            if (c >= 0) m_grade->setColumnVisible(c, false);
        }
        m_grade->view()->setItemDelegate(new PintorTratamento(
            m_grade, [this](int linha) { return CorLinhaDataVenia(m_registros->valueAt(linha, s("Atualiza"))); }, {}, {}));
    }
    // Turns on again what Button1Click turned off, so each new opening allows one insertion.
    m_insere->setEnabled(true);
    m_naoMostraCliente->setEnabled(true);
}

// Works on the whole table, whatever the selection is. Refusing the question leaves everything as
// it was. After the insertion both buttons go off, so the same movements cannot be inserted a
// second time from here until abre runs again.
void PainelDataVenia::Button1Click(const QString& descricaoLayout)
{
    if (!ui::confirm(s("Inserir Todas as Movimentações processuais?"))) return;
    InsereMovimentacoesDataVenia(core::database(), core::session().userCode, descricaoLayout,
                                 ObservacaoImportacao(core::session().userCode, descricaoLayout),
                                 AjustePublicacoesDe(core::datamGer().instalacao()).instanciaAtual);
    ui::information(s("Inserção de movimentação terminada."));
    m_insere->setEnabled(false);
    m_naoMostraCliente->setEnabled(false);
}

// Collects the chosen movements, asks, marks them and reloads. Each movement is identified by its
// folder, date and text, read from the record set, and not by a row number.
void PainelDataVenia::BtnNaoMostrarClienteClick()
{
    QList<MovimentoDataVeniaEscolhido> escolhidos;
    if (m_registros->isActive() && m_grade->view()->selectionModel()) {
        QSet<int> linhas;
        // The selection lists cells, so a row can come up several times; the set keeps it once.
        // SourceRowRole gives the row in the record set, which can differ from the row on screen
        // when the grid is sorted or filtered. Three cells of source row 5 and one of row 2 give
        // two movements.
        for (const QModelIndex& i : m_grade->view()->selectionModel()->selectedIndexes())
            linhas << i.data(ui_common::GridModel::SourceRowRole).toInt();
        // With nothing selected, the row of the current cell counts as the choice.
        if (linhas.isEmpty() && m_grade->currentIndex().isValid())
            linhas << m_grade->currentIndex().data(ui_common::GridModel::SourceRowRole).toInt();
        for (int linha : linhas)
            escolhidos << MovimentoDataVeniaEscolhido{m_registros->valueAt(linha, s("Codigo_comp")).toString(),
                                                      m_registros->valueAt(linha, s("DT_mov")).toDateTime(),
                                                      m_registros->valueAt(linha, s("teto_mov")).toString()};
    }
    if (escolhidos.isEmpty()) {
        ui::error(s("Nenhuma movimentação foi selecionada."));
        return;
    }
    if (!ui::confirm(s("Deseja marcar as movimentações selecionadas para não serem mostradas aos clientes?"))) return;
    db::Database db = core::database();
    NaoMostraClienteDataVenia(db, escolhidos);
    // Reads the rows again so that the colours and "Mostra Cli?" follow the new marks.
    m_registros->refresh();
}

} // namespace lavrix::publications
