/*
 * Lists the pending case distributions and hands over the ids of those the user selects. carrega
 * opens the list and reports whether there is anything to show. The button only emits
 * cadastroPedido; the receiver can then ask idsEscolhidos for the rows and create the folders
 * itself.
 */
#include "publications/screens/panels/paineldistribuicao.h"

#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "publications/rules/correcoespublicacao.h"
#include "publications/screens/panels/controlespublicacoes.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridmodel.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>

namespace lavrix::publications {

using ::lavrix::text::s;

PainelDistribuicao::PainelDistribuicao(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("TabDistribuicao"));
    auto* l = new QVBoxLayout(this);
    m_registros = new db::RecordSet(this);
    m_registros->setObjectName(s("qryDistribuicao"));
    m_grade = new ui_common::Grid(this);
    m_grade->setObjectName(s("gridDistribuicao"));
    m_grade->setMultiSelect(true);
    l->addWidget(m_grade, 1);
    auto* r = new QHBoxLayout;
    QPushButton* cadastrar = controles::botao(this, s("BtnCadastrarPastasDistribuicao"), s("Cadastrar Pastas"));
    r->addStretch();
    r->addWidget(cadastrar);
    l->addLayout(r);
    ui::conecta(cadastrar, &QPushButton::clicked, this, [this] { emit cadastroPedido(); });
}

bool PainelDistribuicao::carrega()
{
    db::Database db = core::database();
    // Closed before the count, so when nothing is pending the old rows are gone and idsEscolhidos
    // returns an empty list.
    m_registros->close();
    if (QuantidadeDistribuicoesPendentes(db) == 0) {
        ui::warning(s("Não existem novas distribuições !"));
        return false;
    }
    m_registros->setDatabase(db);
    m_registros->setSql(SqlDistribuicoesPendentes());
    m_registros->setReadOnly(true);
    m_registros->open();
    // The columns are arranged on the first successful call only; later calls just reopen the data
    // under the same model.
    if (m_grade->sourceModel()) return true;
    m_grade->setSourceModel(new db::RecordSetModel(m_registros, m_grade));
    const QList<QPair<QString, QString>> colunas = {
        {s("codigo_comp"), s("Pasta")},       {s("nr_processo"), s("Processo")},       {s("data_distribuicao"), s("Data Distribuição")},
        {s("tribunal"), s("Tribunal")},       {s("tipo_ocorrencia"), s("Ocorrência")}, {s("reu"), s("Réu")},
        {s("vara"), s("Vara")},               {s("cidade"), s("Cidade")},              {s("uf"), s("UF")},
        {s("valor_ocorrencia"), s("Valor")}, {s("advogado_autor"), s("Advogado Autor")}};
    // Everything is hidden first and only the listed fields are shown again, so a field added to
    // the query stays out of sight until it is listed here. The id is one of those hidden, yet
    // idsEscolhidos reads it from the record set.
    for (int k = 0; k < m_grade->columnCount(); ++k) m_grade->setColumnVisible(k, false);
    int pos = 0;
    for (const auto& [campo, titulo] : colunas) {
        const int k = m_grade->columnByField(campo);
        if (k < 0) continue;
        m_grade->updateColumn(k, [&](ui_common::GridColumn& col) { col.caption = titulo; });
        m_grade->setColumnVisible(k, true);
        // pos advances only for fields that were found, so no gap is left: without nr_processo,
        // data_distribuicao would take position 1.
        m_grade->moveColumn(k, pos++);
    }
    return true;
}

// Only a real selection counts here; the current cell alone gives an empty list.
QList<qint64> PainelDistribuicao::idsEscolhidos() const
{
    QList<qint64> ids;
    if (!m_registros->isActive() || !m_grade->view()->selectionModel()) return ids;
    QSet<int> linhas;
    for (const QModelIndex& i : m_grade->view()->selectionModel()->selectedIndexes())
        linhas << i.data(ui_common::GridModel::SourceRowRole).toInt();
    // A set has no order of its own, so the rows are sorted to keep the ids in record order.
    // Selected cells in rows 7, 2 and 7 give the id of row 2, then that of row 7.
    QList<int> ordem(linhas.begin(), linhas.end());
    std::sort(ordem.begin(), ordem.end());
    for (int linha : ordem) ids << m_registros->valueAt(linha, s("id")).toLongLong();
    return ids;
}

} // namespace lavrix::publications
