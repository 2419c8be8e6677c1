#include "registries/screens/tfrmvaras.h"

#include "core/access/access.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/ui/prompt.h"
#include "registries/rules/locais_regras.h"
#include "registries/screens/tform_tipovara.h"
#include "registries/smallcodes/cadastrocodigos.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace lavrix::registries {

namespace {
ClassicRegistryWindow::Config configuracaoVaras()
{
    ClassicRegistryWindow::Config c;
    c.objectName = QStringLiteral("TFrmVaras");
    c.titulo = QStringLiteral("Varas");
    c.tabela = QStringLiteral("rirod_varas");
    c.chave = {QStringLiteral("Codigo")};
    c.selecao = QStringLiteral("SELECT Codigo, Tipo, Vara, Descricao, Inativo FROM rirod_varas");
    c.ordemPadrao = QStringLiteral("Tipo, Vara");
    c.resultado = ClassicRegistryWindow::Resultado::GradeTabela;
    c.pesquisa = ClassicRegistryWindow::AreaPesquisa::Aba;
    c.abaDados = QStringLiteral("Dados");
    c.textoCancela = QStringLiteral("&Cancelar");
    c.altGAvanca = true;
    c.procedimentoTroca = QStringLiteral("SP_Rirod_Troca_Codigo_Varas");
    c.regrasTela = false;
    return c;
}
} // namespace

TFrmVaras::TFrmVaras(QWidget* parent) : ClassicRegistryWindow(configuracaoVaras(), parent)
{
    // The renaming service moves the row to its new code before the row is
    // written, so the row is updated by the code it is being saved with.
    qry->setUpdateSql(QStringLiteral("UPDATE rirod_varas SET Tipo = :tipo, Vara = :vara, Descricao = :descricao, "
                                     "Inativo = :inativo WHERE Codigo = :codigo"));
    qryTipos = new db::RecordSet(core::database(),
                                 QStringLiteral("SELECT Codigo, Descricao, trim(Codigo) || ' - ' || trim(COALESCE(Descricao, '')) "
                                                "AS Exibicao FROM Rirod_TipoVara ORDER BY Codigo"),
                                 this);
    qryTipos->setObjectName(QStringLiteral("qryTipos"));
    qryTipos->open();

    pesquisaTexto(QStringLiteral("edtPesqTipo"), QStringLiteral("Tipo"), QStringLiteral("Tipo"), Busca::Inicio);
    pesquisaTexto(QStringLiteral("edtPesqVara"), QStringLiteral("Vara que contenha"), QStringLiteral("Descricao"), Busca::Contem);
    ordenacao(QStringLiteral("Ordenar por: "),
              {{QStringLiteral("Tipo"), QStringLiteral("Tipo, Vara")}, {QStringLiteral("Vara"), QStringLiteral("Vara, Tipo")}});

    auto* lblTipo = new QLabel(QStringLiteral("Tipo"), tsDados);
    cboTipo = new QComboBox(tsDados);
    cboTipo->setObjectName(QStringLiteral("cboTipo"));
    lblTipo->setBuddy(cboTipo);
    dados->addWidget(lblTipo, 0, 0);
    dados->addWidget(cboTipo, 0, 1);
    db::bindLookupCombo(cboTipo, qry, QStringLiteral("Tipo"), qryTipos, QStringLiteral("Codigo"), QStringLiteral("Exibicao"));
    edtVara = campoTexto(QStringLiteral("edtVara"), QStringLiteral("Vara"), QStringLiteral("Vara"), 1, 0, 1, 3);
    edtDescricao = campoTexto(QStringLiteral("edtDescricao"), QStringLiteral("Descrição (Não precisa preencher)"),
                              QStringLiteral("Descricao"), 2, 0, 1, 100);
    campoMarca(QStringLiteral("chkInativo"), QStringLiteral("Inativo"), QStringLiteral("Inativo"), 3, 1);
    coluna(QStringLiteral("Tipo"), QStringLiteral("Tipo"), 50);
    coluna(QStringLiteral("Vara"), QStringLiteral("Vara"), 50);
    coluna(QStringLiteral("Descricao"), QStringLiteral("Descrição"), 300);
    coluna(QStringLiteral("Inativo"), QStringLiteral("Inativo"), 60);
    btnExportar = botaoExportaVaras(this, grade);
    inicia();
}

void TFrmVaras::novoRegistro(db::RecordSet& rs)
{
    rs.setValue(QStringLiteral("Inativo"), false);
    if (pgcPrincipal) pgcPrincipal->setCurrentWidget(tsDados);
    cboTipo->setFocus();
}

bool TFrmVaras::validaGravacao(db::RecordSet& rs)
{
    const bool insere = rs.state() == db::DataSetState::Insert;
    m_operacao = insere ? QStringLiteral("Inserir") : QStringLiteral("Alterar");
    const QString tipo = rs.value(QStringLiteral("Tipo")).toString().trimmed();
    const int numero = rs.value(QStringLiteral("Vara")).toInt();
    rs.setValue(QStringLiteral("Codigo"), CodigoVara(tipo, numero));
    if (insere) {
        const QVariant descricaoTipo =
            qryTipos->lookup(QStringLiteral("Codigo"), {rs.value(QStringLiteral("Tipo"))}, QStringLiteral("Descricao"));
        rs.setValue(QStringLiteral("Descricao"), DescricaoVara(numero, descricaoTipo.toString()));
    }
    return true;
}

void TFrmVaras::depoisDeEscrever(db::RecordSet& rs)
{
    Audita(core::database(), QStringLiteral("Rirod_Varas"), m_operacao, rs.value(QStringLiteral("Codigo")).toString().trimmed(),
           rs.value(QStringLiteral("Descricao")).toString().trimmed());
}

void TFrmVaras::apaga()
{
    if (!qry->isActive() || qry->isEmpty() || qry->isEditing()) return;
    if (!ui::confirm(QStringLiteral("Apagar este registro?"))) return;
    if (!core::PodeAlterarDadosAdm()) return;
    const QString codigo = qry->value(QStringLiteral("Codigo")).toString().trimmed();
    const QString descricao = qry->value(QStringLiteral("Descricao")).toString().trimmed();
    db::Transaction t(core::database());
    if (!core::ApagaDataSet(*qry)) return;
    Audita(core::database(), QStringLiteral("Rirod_Varas"), QStringLiteral("Apagar"), codigo, descricao);
    t.commit();
}

void TFrmVaras::imprime()
{
    listagem(QStringLiteral("Listagem de Varas"), QStringLiteral("Relatório de Varas"),
             {{QStringLiteral("Tipo"), QStringLiteral("Tipo"), 0, 15},
              {QStringLiteral("Vara"), QStringLiteral("Vara"), 18, 15},
              {QStringLiteral("Descrição"), QStringLiteral("Descricao"), 36, 140}});
}

} // namespace lavrix::registries
