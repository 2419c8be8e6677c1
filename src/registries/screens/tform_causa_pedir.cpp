/*
 * Builds the causes-of-action window on top of CauseRegistryWindow and adds three tabs that list
 * the current cause's links to objects, sectors and real causes. The three tabs share one shape,
 * so a single loop wires their link and delete buttons. Moving to another cause, resetting the
 * rows, linking and deleting all end in listaVinculos, which reopens the three lists with the
 * cause's id as :chave. The tabs and connections are made before inicia() runs.
 */
#include "registries/screens/tform_causa_pedir.h"

#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "registries/rules/causas_regras.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/screenregistry.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lavrix::registries {

namespace {

// The base class keeps these names as m_nomes, and the code below reads the key and code columns
// from there, so a renamed column is changed here as well as in the SQL texts and the report.
CauseRegistryWindow::Nomes nomesCausaPedir()
{
    CauseRegistryWindow::Nomes n;
    n.objectName = QStringLiteral("TForm_Causa_Pedir");
    n.titulo = QStringLiteral("Cadastro de Causa Pedir");
    n.tabela = QStringLiteral("Rirod_Causa_Pedir");
    n.campoId = QStringLiteral("Id_Causa_Pedir");
    n.campoCodigo = QStringLiteral("Cod_Causa_Pedir");
    n.abaDados = QStringLiteral("Causa de Pedir");
    n.rotuloOrdemCodigo = QStringLiteral("Código");
    n.rotuloOrdemDescricao = QStringLiteral("Descricao");
    n.rotuloDescricao = QStringLiteral("Descrição");
    n.tituloCodigoArvore = QStringLiteral("Cod.");
    return n;
}

} // namespace

TForm_Causa_Pedir::TForm_Causa_Pedir(QWidget* parent) : CauseRegistryWindow(nomesCausaPedir(), parent)
{
    // The association row's own key is both the first column of the query and the last argument,
    // so a delete removes the link and not the object. The LEFT JOIN keeps a link listed even when
    // its object has no row.
    vObjetos = criaAbaVinculo(
        this, pgcPrincipal, QStringLiteral("Objetos"), QStringLiteral("Objeto"),
        QStringLiteral("SELECT a.Id_CausaPedir_Objeto_Assoc, o.Codigo, o.Descricao FROM Rirod_CausaPedir_Objeto_Assoc a "
                       "LEFT JOIN Rirod_Objetos o ON o.Codigo = a.Cod_Objeto WHERE a.Id_Causa_Pedir = :chave "
                       "ORDER BY a.Cod_Objeto"),
        {{QStringLiteral("Codigo"), QStringLiteral("Cod. Objeto")}, {QStringLiteral("Descricao"), QStringLiteral("Objeto ")}},
        QStringLiteral("Vincular Causa de Pedir com Objeto"), QStringLiteral("Rirod_CausaPedir_Objeto_Assoc"),
        QStringLiteral("Id_CausaPedir_Objeto_Assoc"));
    vSetores = criaAbaVinculo(
        this, pgcPrincipal, QStringLiteral("Setores"), QStringLiteral("Setor de Custo"),
        QStringLiteral("SELECT a.Id_CausaPedir_Setor_Assoc, s.Codigo, s.Descricao FROM Rirod_CausaPedir_Setor_Assoc a "
                       "LEFT JOIN Rirod_Setor s ON s.Codigo = a.Cod_Setor WHERE a.Id_Causa_Pedir = :chave "
                       "ORDER BY a.Cod_Setor"),
        {{QStringLiteral("Codigo"), QStringLiteral("Cod. Setor")},
         {QStringLiteral("Descricao"), QStringLiteral("Setor de Custo")}},
        QStringLiteral("Vincular Causa de Pedir com Setor de Custo"), QStringLiteral("Rirod_CausaPedir_Setor_Assoc"),
        QStringLiteral("Id_CausaPedir_Setor_Assoc"));
    // This link stores the id of the real cause, not its code as the other two do, so the join
    // goes by Id_Causa_Real and the order comes from the joined table.
    vCausasReais = criaAbaVinculo(
        this, pgcPrincipal, QStringLiteral("CausasReais"), QStringLiteral("Causa Real"),
        QStringLiteral("SELECT a.Id_CausaReal_Assoc, r.Cod_Causa_Real, r.Descricao FROM Rirod_CausaPedir_CausaReal_Assoc a "
                       "LEFT JOIN Rirod_Causa_Real r ON r.Id_Causa_Real = a.Id_Causa_Real "
                       "WHERE a.Id_Causa_Pedir = :chave ORDER BY r.Cod_Causa_Real"),
        {{QStringLiteral("Cod_Causa_Real"), QStringLiteral("Cod. Causa Real")},
         {QStringLiteral("Descricao"), QStringLiteral("Causa Real")}},
        QStringLiteral("Vincular Causa de Pedir com Causa Real"), QStringLiteral("Rirod_CausaPedir_CausaReal_Assoc"),
        QStringLiteral("Id_CausaReal_Assoc"));

    // The tabs are taken by address because they are members of the window; the lambdas below keep
    // these pointers for as long as the window's connections last.
    const QList<QPair<AbaVinculo*, QString>> modos{{&vObjetos, QStringLiteral("CausaPedir_Objeto")},
                                                   {&vSetores, QStringLiteral("CausaPedir_SetorCusto")},
                                                   {&vCausasReais, QStringLiteral("CausaPedir_CausaReal")}};
    for (const auto& m : modos) {
        AbaVinculo* v = m.first;
        const QString modo = m.second;
        // The mode text is captured by value, as the loop variable is gone by the time the button
        // is clicked.
        ui::conecta(v->btnVincular, &QPushButton::clicked, this, [this, modo] {
            if (!qry->isActive() || qry->isEmpty()) return;
            abreEditorVinculo(this, modo, valor(m_nomes.campoCodigo).toString().trimmed());
            listaVinculos();
        });
        ui::conecta(v->btnExcluir, &QPushButton::clicked, this, [this, v] {
            ui_common::ExcluiRegistrosGrid(v->grade, v->chave, v->tabela, [this] {
                // The id is read before the refresh, which may leave another row current; locate
                // then brings the user back to the same cause.
                const QVariant id = valor(m_nomes.campoId);
                qry->refresh();
                if (!id.isNull()) qry->locate(m_nomes.campoId, id);
                listaVinculos();
            });
        });
    }
    // Both signals are needed: one reports a move to another row, the other a new set of rows.
    connect(qry, &db::RecordSet::currentChanged, this, [this] { ui::executa(this, [this] { listaVinculos(); }); });
    connect(qry, &db::RecordSet::rowsReset, this, [this] { ui::executa(this, [this] { listaVinculos(); }); });
    inicia();
}

void TForm_Causa_Pedir::listaVinculos()
{
    // A cause being inserted has no links yet, so its id counts as null and the lists stay closed
    // instead of showing those of another cause.
    const QVariant id = qry->state() == db::DataSetState::Insert ? QVariant() : valor(m_nomes.campoId);
    for (AbaVinculo* v : {&vObjetos, &vSetores, &vCausasReais}) {
        // Closing comes before the null test, so that the previous cause's links disappear even
        // when there is nothing to open.
        v->lista->close();
        if (id.isNull()) continue;
        v->lista->setParam(QStringLiteral("chave"), id);
        v->lista->open();
    }
}

QString TForm_Causa_Pedir::guardaExclusao() { return ValidaExclusaoCausaPedir(core::database(), valor(m_nomes.campoId)); }

void TForm_Causa_Pedir::imprime()
{
    listagem(QStringLiteral("Listagem de Causas de Pedir"), QStringLiteral("RELATÓRIO DE CADASTRO DE CAUSA DE PEDIR"),
             {{QStringLiteral("Código"), QStringLiteral("Cod_Causa_Pedir"), 0, 35, false, {}},
              {QStringLiteral("Descrição"), QStringLiteral("Descricao"), 37, 125, false, {}},
              {QStringLiteral("Status"), QStringLiteral("Status_Ext"), 165, 20, false, {}}});
}

} // namespace lavrix::registries
