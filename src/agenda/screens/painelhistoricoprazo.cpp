/*
 * Two record sets feed two grids, one per tab, and the second tab starts hidden. carrega closes
 * and reopens both lists for one entry, while fecha only closes them. mostraProvidencia judges the
 * second list as it stands at the moment of the call, so it belongs after carrega.
 */
#include "agenda/screens/painelhistoricoprazo.h"

#include "agenda/data/consultasagenda.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/dataset/recordsetmodel.h"
#include "ui_common/grids/grid.h"

namespace lavrix::agenda {

namespace {

// The model comes first because the widths are set by field name on the grid's columns; a field
// without a column is skipped. dono owns the model, and the grid gets its parent from addTab.
ui_common::Grid* gradeHistorico(db::RecordSet* rs, const char* nome, QObject* dono,
                                std::initializer_list<std::pair<const char*, int>> larguras)
{
    auto* g = new ui_common::Grid;
    g->setObjectName(QString::fromLatin1(nome));
    g->setSourceModel(new db::RecordSetModel(rs, dono));
    for (const auto& [campo, largura] : larguras)
        if (const int c = g->columnByField(QString::fromUtf8(campo)); c >= 0)
            g->updateColumn(c, [largura](ui_common::GridColumn& col) { col.width = largura; });
    return g;
}

} // namespace

PainelHistoricoPrazo::PainelHistoricoPrazo(QWidget* parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("PageControlHistorico"));
    setMaximumHeight(150);
    m_linhas = NovoHistoricoPrazo(this);
    m_providencias = NovoHistoricoProvidencia(this);
    m_gridLinhas = gradeHistorico(m_linhas, "cxGridHistorico", this,
                                  {{"data", 130}, {"usuario", 100}, {"texto", 420}, {"status_desc", 100}, {"substatus_desc", 110}});
    m_gridProvidencias = gradeHistorico(m_providencias, "cxGridHistoricoProvidencia", this,
                                        {{"data_operacao", 130}, {"descricao", 300}, {"justificativa", 380}, {"usuario", 100}});
    addTab(m_gridLinhas, QStringLiteral("Histórico"));
    addTab(m_gridProvidencias, QStringLiteral("Histórico de Providência"));
    setTabVisible(1, false);
}

void PainelHistoricoPrazo::carrega(int ident)
{
    for (db::RecordSet* rs : {m_linhas, m_providencias}) {
        // The try sits inside the loop, so a failure on the first list still lets the second one
        // be read.
        try {
            rs->close();
            // The close above has already run, so a number of 0 or less leaves both lists closed.
            if (ident <= 0) continue;
            rs->setDatabase(core::database());
            rs->setParam(QStringLiteral("Ident"), ident);
            rs->open();
        } catch (const std::exception&) {
            // A list that cannot be read stays closed.
        }
    }
}

void PainelHistoricoPrazo::fecha()
{
    m_linhas->close();
    m_providencias->close();
}

void PainelHistoricoPrazo::mostraProvidencia(bool permitida)
{
    // A closed list hides the tab before its rows are asked for.
    setTabVisible(1, permitida && m_providencias->isActive() && !m_providencias->isEmpty());
}

void PainelHistoricoPrazo::mostraStatus(bool visiveis)
{
    for (const char* coluna : {"status_desc", "substatus_desc"})
        if (const int c = m_gridLinhas->columnByField(QString::fromLatin1(coluna)); c >= 0)
            m_gridLinhas->setColumnVisible(c, visiveis);
}

} // namespace lavrix::agenda
