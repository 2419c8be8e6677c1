#include "registries/smallcodes/tform_tipod.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/verificacoes.h"

#include <QLineEdit>

namespace lavrix::registries {

namespace {
const QString kTitulo = QStringLiteral("Status do Cliente no Projeto");

ClassicRegistryWindow::Config configTipod()
{
    ClassicRegistryWindow::Config c;
    c.objectName = QStringLiteral("TForm_Tipod");
    c.titulo = kTitulo;
    c.tabela = QStringLiteral("Rirod_TipoDema");
    c.chave = {QStringLiteral("Codigo")};
    c.resultado = ClassicRegistryWindow::Resultado::GradeDados;
    c.pesquisa = ClassicRegistryWindow::AreaPesquisa::Nenhuma;
    c.abaDados = QStringLiteral("Dados");
    c.procedimentoTroca = QStringLiteral("SP_Rirod_troca_Codigo_TipoD");
    return c;
}
} // namespace

bool TForm_Tipod::mostraOposto()
{
    const QString p = core::datamGer().instalacao();
    return p == QLatin1String("Merrow") || p == QLatin1String("Erlum") || p == QLatin1String("Tobrin")
           || p == QLatin1String("Ostrem") || p.startsWith(QLatin1String("Ulmo"));
}

TForm_Tipod::TForm_Tipod(QWidget* parent) : ClassicRegistryWindow(configTipod(), parent)
{
    campoTexto(QStringLiteral("edtCodigo"), QStringLiteral("Código"), QStringLiteral("Codigo"), 0, 0, 1, 20);
    // The opposite role only where the installation keeps it.
    QLineEdit* oposto = campoTexto(QStringLiteral("edtOposto"), QStringLiteral("Código Oposto"), QStringLiteral("oposto"), 1, 0, 1, 20);
    if (!mostraOposto()) {
        oposto->hide();
        if (QWidget* rotulo = findChild<QWidget*>(QStringLiteral("lblOposto"))) rotulo->hide();
    }
    campoTexto(QStringLiteral("edtDescricaoIngles"), QStringLiteral("Descrição Inglês"), QStringLiteral("Descricao_Ingles"), 2, 0, 1, 100);
    coluna(QStringLiteral("Codigo"), QStringLiteral("Código"), 150);
    if (mostraOposto()) coluna(QStringLiteral("oposto"), QStringLiteral("Código Oposto"), 150);
    coluna(QStringLiteral("Descricao_Ingles"), QStringLiteral("Descrição Inglês"), 300);
    inicia();
}

bool TForm_Tipod::validaGravacao(db::RecordSet& rs)
{
    return core::VerificaCodigoObrigatorio(QStringLiteral("Codigo"), kTitulo, rs);
}

void TForm_Tipod::depoisDeGravar() { pesquisa(); }

bool TForm_Tipod::podeApagar() { return core::VerificaAcesso(QString::fromLatin1(core::access::CodigosRegistroApagar)); }

void TForm_Tipod::imprime()
{
    QList<ColunaListagem> colunas{{QStringLiteral("Código"), QStringLiteral("Codigo"), 0, 60, false, {}}};
    if (mostraOposto()) colunas.append({QStringLiteral("Código Oposto"), QStringLiteral("oposto"), 62, 60, false, {}});
    listagem(QStringLiteral("Listagem de Status do Cliente no Projeto"),
             QStringLiteral("RELATÓRIO DE CADASTRO DE STATIS DO CLIENTE"), colunas);
}

} // namespace lavrix::registries
