#include "registries/screens/abavinculo.h"
#include "ui_common/vinculomovimentacao.h"

#include "core/session.h"
#include "registries/screens/coderegistryscreen.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/codetreemodel.h"
#include "ui_common/grids/grid.h"
#include "ui_common/screenregistry.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lavrix::registries {

AbaVinculo criaAbaVinculo(QWidget* dono, QTabWidget* abas, const QString& nome, const QString& titulo,
                          const QString& sql, const QList<QPair<QString, QString>>& colunas,
                          const QString& textoVincular, const QString& tabela, const QString& chave)
{
    AbaVinculo v;
    v.tabela = tabela;
    v.chave = chave;
    v.aba = new QWidget;
    v.aba->setObjectName(QStringLiteral("ts") + nome);
    abas->addTab(v.aba, titulo);
    auto* l = new QVBoxLayout(v.aba);
    auto* botoes = new QHBoxLayout;
    v.btnVincular = criaBotao(v.aba, QStringLiteral("btnVincular") + nome, textoVincular);
    v.btnExcluir = criaBotao(v.aba, QStringLiteral("btnExcluir") + nome, QStringLiteral("Excluir Vinculação"));
    botoes->addWidget(v.btnVincular);
    botoes->addWidget(v.btnExcluir);
    botoes->addStretch(1);
    l->addLayout(botoes);
    v.lista = new db::RecordSet(dono);
    v.lista->setObjectName(QStringLiteral("qry") + nome);
    v.lista->setDatabase(core::database());
    v.lista->setSql(sql);
    v.lista->setReadOnly(true);
    v.grade = new ui_common::Grid(v.aba);
    v.grade->setObjectName(QStringLiteral("grd") + nome);
    QList<ui_common::ColunaGrid> cols;
    for (const auto& c : colunas) cols.append({c.first, c.second, c.first == colunas.first().first ? 110 : 300});
    ui_common::bindGrid(v.grade, v.lista, cols);
    v.grade->setMultiSelect(true);
    // The links paint as the code trees do.
    v.grade->view()->setItemDelegate(new ui_common::CodeTreePainter(v.grade));
    v.grade->setStateProvider([lista = v.lista] { return lista->state(); });
    l->addWidget(v.grade, 1);
    return v;
}

void abreEditorVinculo(QWidget* dono, const QString& modo, const QString& codigo)
{
    ui_common::OrigemVinculo origem;
    origem.tipo = modo;
    origem.codigo = codigo;
    ui_common::AbreVinculoMovimentacao(dono, origem);
}

} // namespace lavrix::registries
