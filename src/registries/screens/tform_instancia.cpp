/*
 * Sets up a list window over Rirod_Instancia: a configuration object gives the base class the
 * table, key and SELECT, and the constructor adds the search boxes, sort choices, grid columns and
 * a button for changing codes. The overrides answer the base class's questions on whether a row
 * may be saved or deleted, leaving the decisions to rule functions that query the database. An
 * existing code changes outside the record set, so the list is searched again afterwards to show
 * the new value.
 */
#include "registries/screens/tform_instancia.h"

#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "registries/rules/locais_regras.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace lavrix::registries {

namespace {
ClassicRegistryWindow::Config configuracaoInstancia()
{
    ClassicRegistryWindow::Config c;
    c.objectName = QStringLiteral("TForm_Instancia");
    c.titulo = QStringLiteral("Listagem de Instâncias");
    c.tabela = QStringLiteral("Rirod_Instancia");
    c.chave = {QStringLiteral("Id_Instancia")};
    c.campoDescricao = QStringLiteral("Descicao");
    c.selecao = QStringLiteral("SELECT Id_Instancia, Codigo, Descicao, nivel FROM Rirod_Instancia");
    c.resultado = ClassicRegistryWindow::Resultado::GradeDados;
    c.pesquisa = ClassicRegistryWindow::AreaPesquisa::Grupo;
    c.navegador = true;
    c.textoCancela = QStringLiteral("&Cancelar");
    return c;
}
} // namespace

TForm_Instancia::TForm_Instancia(QWidget* parent) : ClassicRegistryWindow(configuracaoInstancia(), parent)
{
    grpProcura->setTitle(QStringLiteral(" Procura por "));
    edtCodigo = pesquisaTexto(QStringLiteral("edtCodigo"), QStringLiteral("Código:"), QStringLiteral("Codigo"), Busca::Inicio);
    edtDescricao = pesquisaTexto(QStringLiteral("edtDescricao"), QStringLiteral("Descrição que contenha"),
                                 QStringLiteral("Descicao"), Busca::Contem);
    ordenacao(QStringLiteral(" Ordenar por "),
              {{QStringLiteral("Código"), QStringLiteral("Codigo")}, {QStringLiteral("Descrição"), QStringLiteral("Descicao")}});
    btnProcura->setText(QStringLiteral("&Procurar"));
    btnTrocarCodigo = botaoExtra(QStringLiteral("btnTrocarCodigo"), QStringLiteral("Trocar Código"));
    ui::conecta(btnTrocarCodigo, &QPushButton::clicked, this, [this] { trocaCodigo(); });
    coluna(QStringLiteral("Codigo"), QStringLiteral("Codigo"), 90);
    coluna(QStringLiteral("Descicao"), QStringLiteral("Descrição"), 260);
    coluna(QStringLiteral("nivel"), QStringLiteral("Nível"), 50);
    // Set before inicia() so that an open made there already passes through the hook; a result
    // without Id_Instancia is simply skipped.
    qry->afterOpen = [](db::RecordSet& r) {
        if (db::Field* f = r.findField(QStringLiteral("Id_Instancia"))) f->setAutoIncrement();
    };
    inicia();
    // The code is typed only in a new row.
    modeloDados->colunaEditavel = [this](const QString& campo) {
        // The other columns stay editable in both states. The name is compared without regard to
        // case.
        return campo.compare(QLatin1String("Codigo"), Qt::CaseInsensitive) != 0 || qry->state() == db::DataSetState::Insert;
    };
}

void TForm_Instancia::estadoMudou()
{
    ClassicRegistryWindow::estadoMudou();
    // Comes after the base call to have the last word: no new insert while a row is pending.
    btnInserir->setEnabled(!qry->isEditing());
}

bool TForm_Instancia::validaGravacao(db::RecordSet& rs)
{
    // Only an edited row hands over its own id; for a new row it stays null.
    const QVariant id = rs.state() == db::DataSetState::Edit ? rs.value(QStringLiteral("Id_Instancia")) : QVariant();
    const RecusaInstancia r = ConsisteInstancia(core::database(), rs.value(QStringLiteral("Codigo")).toString(),
                                                rs.value(QStringLiteral("nivel")), id);
    // A refused level puts the cursor on the cell to correct; other refusals leave the focus where
    // it is.
    if (r == RecusaInstancia::Nivel && modeloDados) {
        const int col = modeloDados->columnOf(QStringLiteral("nivel"));
        if (col >= 0) dbgDados->setCurrentIndex(modeloDados->index(qry->row(), col));
        dbgDados->setFocus();
    }
    return r == RecusaInstancia::Nenhuma;
}

bool TForm_Instancia::podeApagar()
{
    return !InstanciaEmUso(core::database(), qry->value(QStringLiteral("Id_Instancia")).toLongLong());
}

void TForm_Instancia::trocaCodigo()
{
    if (!qry->isActive() || qry->isEmpty() || qry->isEditing()) return;
    const QString novo = TrocaCodigoInstancia(core::database(), qry->value(QStringLiteral("Codigo")).toString().trimmed());
    if (novo.isEmpty()) return;
    // The box filters by the start of the code, so an old filter could hide the renamed row: with
    // "01" typed and 01 changed to 07, the box becomes "07" and localiza() can find it. An empty
    // box stays empty and keeps the full list.
    if (!edtCodigo->text().isEmpty()) edtCodigo->setText(novo);
    pesquisa();
    localiza(novo);
}

void TForm_Instancia::imprime()
{
    listagem(QStringLiteral("Listagem de Instâncias"), QStringLiteral("Relatório de Instância"),
             {{QStringLiteral("Código"), QStringLiteral("Codigo"), 0, 30}, {QStringLiteral("Descrição"), QStringLiteral("Descicao"), 35, 110}});
}

} // namespace lavrix::registries
