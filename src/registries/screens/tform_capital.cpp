/*
 * Sets up a registry window over Rirod_Capitais and supplies its rules for saving, deleting and
 * printing. The configuration goes to the base class first; the constructor then adds the search
 * field, the notice and the grid columns, and calls inicia() last. Saving and deleting both
 * identify a place by trimmed city and state and ask a rule function before they go on.
 */
#include "registries/screens/tform_capital.h"

#include "core/routines/safesave.h"
#include "core/session.h"
#include "platform/ui/prompt.h"
#include "registries/rules/locais_regras.h"

#include <QGridLayout>
#include <QLabel>
#include <QTableView>

namespace lavrix::registries {

namespace {
ClassicRegistryWindow::Config configuracaoCapital()
{
    ClassicRegistryWindow::Config c;
    c.objectName = QStringLiteral("TForm_Capital");
    c.titulo = QStringLiteral("Listagem de Comarcas");
    c.tabela = QStringLiteral("Rirod_Capitais");
    c.chave = {QStringLiteral("Id")};
    c.campoCodigo = QStringLiteral("Cidade");
    c.selecao = QStringLiteral("SELECT Id, Cidade, UF FROM Rirod_Capitais");
    c.ordemPadrao = QStringLiteral("Cidade");
    c.resultado = ClassicRegistryWindow::Resultado::GradeDados;
    c.pesquisa = ClassicRegistryWindow::AreaPesquisa::Grupo;
    c.navegador = true;
    return c;
}
} // namespace

TForm_Capital::TForm_Capital(QWidget* parent) : ClassicRegistryWindow(configuracaoCapital(), parent)
{
    edtCidade = pesquisaTexto(QStringLiteral("edtCidade"), QStringLiteral("Cidade que Contenha :"), QStringLiteral("Cidade"),
                              Busca::Contem);
    auto* aviso = new QLabel(QStringLiteral("Usar somente Maiusculas"), this);
    aviso->setObjectName(QStringLiteral("lblMaiusculas"));
    // Index count() - 1 puts the notice just before the column's last item: with five items it
    // goes in at 4 and the old last one moves to 5.
    colunaBotoes->insertWidget(colunaBotoes->count() - 1, aviso);
    coluna(QStringLiteral("Cidade"), QStringLiteral("Cidade"), 260);
    coluna(QStringLiteral("UF"), QStringLiteral("UF"), 50);
    qry->afterOpen = [](db::RecordSet& r) {
        if (db::Field* f = r.findField(QStringLiteral("Id"))) f->setAutoIncrement();
    };
    inicia();
}

bool TForm_Capital::validaGravacao(db::RecordSet& rs)
{
    // An edited row hands over its own Id, so that the duplicate check can tell it from other
    // rows; a new row has none yet and passes a null value.
    const QVariant id = rs.state() == db::DataSetState::Edit ? rs.value(QStringLiteral("Id")) : QVariant();
    return !CidadeJaCadastrada(core::database(), rs.value(QStringLiteral("Cidade")).toString().trimmed(),
                               rs.value(QStringLiteral("UF")).toString().trimmed(), id);
}

void TForm_Capital::apaga()
{
    // A row still being edited has to be posted or cancelled before it can be deleted.
    if (!qry->isActive() || qry->isEmpty() || qry->isEditing()) return;
    // The question comes first, then the guard.
    if (!ui::confirm(QStringLiteral("Apagar este registro?"))) return;
    if (ComarcaEmUso(core::database(), qry->value(QStringLiteral("Cidade")).toString().trimmed(),
                     qry->value(QStringLiteral("UF")).toString().trimmed())) {
        ui::information(QStringLiteral("Esta comarca está em uso e não pode ser apagada."));
        return;
    }
    core::ApagaDataSet(*qry);
}

void TForm_Capital::imprime()
{
    listagem(QStringLiteral("Listagem de Comarcas"), QStringLiteral("Listagem de Comarcas"),
             {{QStringLiteral("Cidade"), QStringLiteral("Cidade"), 0, 120}, {QStringLiteral("Estado"), QStringLiteral("UF"), 125, 20}});
}

} // namespace lavrix::registries
