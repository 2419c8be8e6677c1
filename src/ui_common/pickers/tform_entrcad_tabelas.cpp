// The universal picker's entry points for movement codes, code tables and
// catalogues, units, places and products.
#include "core/access/access.h"
#include "core/session.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/cpfcnpj.h"
#include "platform/dataset/recordset.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/grid.h"
#include "ui_common/pickers/montaconsultaunidade.h"
#include "ui_common/pickers/resultadoseletor.h"
#include "ui_common/pickers/tform_entrcad.h"
#include "ui_common/pickers/tform_entrcad_apoio.h"
#include "ui_common/search/pesquisas.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lavrix::ui_common {

namespace {

const QString kTituloTipoMov = QStringLiteral("Selecione um Tipo de Movimentação");
const QString kTituloMunicipio = QStringLiteral("Selecione um município");
const QString kTituloUnidade = QStringLiteral("Selecione a Unidade");

} // namespace

// --- movement codes and catalogues ---

QString TForm_entrcad::IniciaTipoMov(const QString& inicial, bool multi, const db::SqlCondition& condicao,
                                     const QString& pasta)
{
    Roteiro r;
    r.modo = 14;
    r.texto2 = pasta;
    r.multi = multi;
    r.titulo = kTituloTipoMov;
    r.prepara = [this, inicial, condicao] {
        LimpaCamposPesquisa();
        Edit2->show();
        entrcad::esconde({Label3, Label4, Edit3, Label5, Edit4});
        entrcad::mostra({pnlStatus, Lbl_Status, Cbx_Status});
        CodigoInicial = inicial;
        Estado.CondicaoExtra = condicao;
    };
    return escolheCom(inicial, r);
}

QString TForm_entrcad::IniciaTipoMovFormWeb(const QString& inicial)
{
    Roteiro r;
    r.modo = 41;
    r.texto1 = QStringLiteral("-1");
    r.titulo = kTituloTipoMov;
    r.posicionaInicial = true;
    r.prepara = [this] { entrcad::mostra({pnlStatus, Lbl_Status, Cbx_Status}); };
    return escolheCom(inicial, r);
}

namespace {

// A list after the four search boxes are emptied.
TForm_entrcad::Roteiro roteiroLimpo(TForm_entrcad* f, int modo, const QString& titulo, const std::function<void()>& ajuste)
{
    TForm_entrcad::Roteiro r;
    r.modo = modo;
    r.titulo = titulo;
    r.posicionaInicial = true;
    r.prepara = [f, ajuste] {
        for (QLineEdit* e : {f->Edit1, f->Edit2, f->Edit3, f->Edit4}) e->clear();
        ajuste();
    };
    return r;
}

} // namespace

QString TForm_entrcad::IniciaTipoDebite(const QString& inicial)
{
    return escolheCom(inicial, roteiroLimpo(this, 6, QStringLiteral("Selecione um Tipo de Debite"), [this] { Edit2->show(); }));
}

QString TForm_entrcad::IniciaStatusWorkflow(const QString& inicial)
{
    return escolheCom(inicial, roteiroLimpo(this, 39, QStringLiteral("Selecione um Status do workflow"), [this] { Label3->hide(); }));
}

QString TForm_entrcad::IniciaSubStatusWorkflow(const QString& inicial)
{
    return escolheCom(inicial,
                      roteiroLimpo(this, 40, QStringLiteral("Selecione um Sub Status do workflow"), [this] { Label3->hide(); }));
}

QString TForm_entrcad::IniciaTribunais(const QString& inicial, bool multi)
{
    return codigoTabela(inicial, multi, 24, QStringLiteral("Selecione o Tribunal"), entrcad::marcaInicial(this, inicial, multi));
}

QString TForm_entrcad::IniciaInstancia(const QString& inicial, bool multi)
{
    return codigoTabela(inicial, multi, 26, QStringLiteral("Selecione a Instância"));
}

QString TForm_entrcad::IniciaPossibilidadePerda(const QString& inicial, bool multi)
{
    return codigoTabela(inicial, multi, 27, QStringLiteral("Selecione a Possibilidade de Perda"), [this] {
        Edit2->hide();
        Label3->setText(QStringLiteral("  "));
    });
}

QString TForm_entrcad::IniciaObjetos(const QString& inicial, bool multi)
{
    return codigoTabela(inicial, multi, 28, QStringLiteral("Selecione o Objeto"));
}

QString TForm_entrcad::IniciaRito(const QString& inicial, bool multi)
{
    const auto marca = entrcad::marcaInicial(this, inicial, multi);
    return codigoTabela(inicial, multi, 29, QStringLiteral("Selecione o Rito"), [this, marca] {
        Edit2->hide();
        Label3->clear();
        marca();
    });
}

QString TForm_entrcad::IniciaEsfera(const QString& inicial, bool multi)
{
    return codigoTabela(inicial, multi, 30, QStringLiteral("Selecione a Esfera"), [this] {
        Label2->setText(QStringLiteral("Descrição"));
        Edit2->hide();
    });
}

QString TForm_entrcad::IniciaFase(const QString& inicial, bool multi, const db::SqlCondition& condicao)
{
    const auto marca = entrcad::marcaInicial(this, inicial, multi);
    return codigoTabela(inicial, multi, 31, QStringLiteral("Selecione a Fase"), [this, marca, condicao] {
        Estado.CondicaoExtra = condicao;
        marca();
    });
}

QString TForm_entrcad::IniciaTipoP(const QString& inicial, bool multi, bool restrito)
{
    return codigoTabela(inicial, multi, restrito ? 59 : 32, QStringLiteral("Selecione o Tipo de Processo\\Projeto"),
                        entrcad::marcaInicial(this, inicial, multi));
}

QString TForm_entrcad::IniciaSetor(const QString& inicial, bool multi)
{
    return codigoTabela(inicial, multi, 34, QStringLiteral("Selecione o Setor"));
}

QString TForm_entrcad::IniciaTodosSetor(const QString& inicial, bool multi)
{
    return codigoTabela(inicial, multi, 58, QStringLiteral("Selecione o Setor"));
}

QString TForm_entrcad::IniciaTipoServico(const QString& inicial)
{
    return codigoTabela(inicial, false, 35, QStringLiteral("Selecione o Tipo"));
}

QString TForm_entrcad::IniciaDecisao(const QString& inicial)
{
    return codigoTabela(inicial, false, 37, QStringLiteral("Selecione a Decisão"));
}

QString TForm_entrcad::IniciaTipoDemanda(const QString& inicial, bool multi)
{
    return codigoTabela(inicial, multi, 49, QStringLiteral("Selecione o Status/Tipo Demanda"));
}

QString TForm_entrcad::IniciaPrioridade(const QString& inicial, bool multi)
{
    return codigoTabela(inicial, multi, 50, QStringLiteral("Selecione a prioridade"));
}

QString TForm_entrcad::IniciaCausaPedir(const QString& inicial, bool multi)
{
    return codigoTabela(inicial, multi, 51, QStringLiteral("Selecione a Causa Pedir"));
}

QString TForm_entrcad::IniciaCausaReal(const QString& inicial, bool multi)
{
    return codigoTabela(inicial, multi, 52, QStringLiteral("Selecione a Causa Real"));
}

QString TForm_entrcad::IniciaMotivoObjeto(const QString& inicial, const QString& tipo, bool multi)
{
    Roteiro r;
    r.modo = 55;
    r.valor2 = tipo;
    r.multi = multi;
    r.barra = false; // the check column without the marking bar
    r.titulo = QStringLiteral("Selecione o motivo");
    r.larguras = {50, 100, 400};
    r.prepara = [this, inicial, tipo] {
        preparaTabelaCodigos(inicial);
        // The code box shows the object type, which the list is limited to.
        Edit1->setText(tipo);
        Edit1->setEnabled(false);
        entrcad::esconde({Label2, SpeedButton9, btn_LimparProcurarPor});
    };
    return escolheCom(inicial, r);
}

QString TForm_entrcad::IniciaClacificacaoPasta(const QString& inicial, bool multi)
{
    return codigoTabela(inicial, multi, 56, QStringLiteral("Selecione a Classificação de Processo"),
                        [this] { entrcad::mostra({pnlStatus, Lbl_Status, Cbx_Status}); });
}

QString TForm_entrcad::IniciaHierarquia(const QString& inicial, bool multi)
{
    return codigoTabela(inicial, multi, 57, QStringLiteral("Selecione a Hierarquia"));
}

QString TForm_entrcad::IniciaMoeda(const QString& inicial, bool multi)
{
    return codigoTabela(inicial, multi, 60, QStringLiteral("Selecione uma Moeda"));
}

QString TForm_entrcad::IniciaTipoDocto(const QString& inicial, bool multi)
{
    return codigoTabela(inicial, multi, 61, QStringLiteral("Selecione o Tipo de Documento"));
}

QString TForm_entrcad::IniciaBanco(const QString& inicial, bool multi)
{
    return codigoTabela(inicial, multi, 62, QStringLiteral("Selecione um banco"));
}

QString TForm_entrcad::IniciaTipoContaBanco(const QString& inicial, const QString& banco)
{
    Roteiro r = entrcad::semBusca(this, 36, QStringLiteral("Selecione o Tipo de Conta"), false);
    r.valor2 = banco;
    return escolheCom(inicial, r);
}

// --- units, places and products ---

QString TForm_entrcad::IniciaUnidade(const QString& inicial, bool multi)
{
    return codigoTabela(inicial, multi, 25, kTituloUnidade);
}

QString TForm_entrcad::IniciaUnidadeAtiva(const QString& inicial)
{
    return codigoTabela(inicial, false, 47, kTituloUnidade);
}

QString TForm_entrcad::IniciaPlanta(const QString& inicial, bool multi)
{
    return codigoTabela(inicial, multi, 48, kTituloUnidade);
}

bool TForm_entrcad::IniciaUnidadeEndereco(const QString& inicial, EnderecoUnidade& saida)
{
    if (recusaChamada()) return false;
    Chamada chamada(*this);
    entrcad::mostra({Label3, Edit2, Label4, Edit3, Label5, Edit4});
    usaFonte(qryUnidade);
    ModoAtual = 18;
    m_consulta = MontaConsultaUnidade(caixas());
    AbreConsultaEntrada(*qryUnidade, core::database(), m_consulta);
    AtualizaGrid(QStringLiteral("Codigo"));
    posicionaAoMostrar(inicial);
    if (!executa(QStringLiteral("Selecione uma Unidade"))) {
        saida.razao = inicial;
        return false;
    }
    const int linha = linhaAtual();
    if (!qryUnidade->isActive() || linha < 0) return true;
    auto v = [&](const char* c) { return valorLinha(linha, QLatin1String(c)).toString(); };
    saida.endereco = v("Endereco");
    saida.bairro = v("Bairro");
    saida.cidade = v("Cidade");
    saida.cep = v("CEP");
    saida.uf = v("UF");
    saida.cnpj = v("CNPJ");
    saida.razao = v("Razao");
    return true;
}

namespace {

// Lists of places and products: list-by and name boxes hidden.
TForm_entrcad::Roteiro roteiroLugares(TForm_entrcad* f, int modo, const QString& titulo, const QString& chave,
                               QList<int> larguras = {})
{
    TForm_entrcad::Roteiro r;
    r.modo = modo;
    r.titulo = titulo;
    r.chave = chave;
    r.larguras = std::move(larguras);
    r.posicionaInicial = true;
    r.prepara = [f] {
        entrcad::esconde({f->Label1, f->indiceB, f->Label3, f->Edit2, f->Label4, f->Edit3, f->Label5, f->Edit4,
                 f->btn_LimparCamposNomeRazao});
    };
    return r;
}

// The city lists (23 and 66 differ only in the key OK hands back).
TForm_entrcad::Roteiro roteiroCidades(TForm_entrcad* f, int modo, const QString& inicial, bool multi,
                               const db::SqlCondition& condicao)
{
    TForm_entrcad::Roteiro r = roteiroLugares(f, modo, kTituloMunicipio, QStringLiteral("Cidade"), {50, 200, 70});
    r.multi = multi;
    const auto base = r.prepara;
    r.prepara = [f, base, inicial, condicao] {
        base();
        for (QLineEdit* e : {f->Edit1, f->Edit2, f->Edit3, f->Edit4}) e->clear();
        f->Label2->setText(QStringLiteral("Cidade"));
        f->CodigoInicial = inicial;
        f->Estado.CondicaoExtra = condicao;
    };
    return r;
}

} // namespace

QString TForm_entrcad::IniciaCapitais(const QString& inicial, bool multi, const db::SqlCondition& condicao)
{
    return escolheCom(inicial, roteiroCidades(this, 23, inicial, multi, condicao));
}

QString TForm_entrcad::IniciaCidades(const QString& inicial, bool multi, const db::SqlCondition& condicao)
{
    return escolheCom(inicial, roteiroCidades(this, 66, inicial, multi, condicao));
}

QString TForm_entrcad::IniciaUF(const QString& inicial, bool multi)
{
    Roteiro r = roteiroLugares(this, 53, QStringLiteral("Selecione uma UF"), QStringLiteral("UF"));
    r.multi = multi;
    r.posicionaInicial = false;
    const auto base = r.prepara;
    r.prepara = [this, base, inicial] {
        base();
        LimpaCamposPesquisa();
        Label2->setText(QStringLiteral("UF"));
        CodigoInicial = inicial;
    };
    r.ajusta = [this] {
        if (cxGridEntrada->columnCount() > 0) cxGridEntrada->setColumnWidth(0, 70);
        if (cxGridEntrada->columnCount() > 1) cxGridEntrada->setColumnVisible(1, false);
    };
    return escolheCom(inicial, r);
}

QString TForm_entrcad::IniciaMun(const QString& inicial)
{
    return escolheCom(inicial, roteiroLugares(this, 16, kTituloMunicipio, QStringLiteral("Codigo")));
}

QString TForm_entrcad::IniciaPlaca(const QString& inicial)
{
    return escolheCom(inicial, roteiroLugares(this, 15, QStringLiteral("Selecione uma Placa"), QStringLiteral("placa")));
}

QString TForm_entrcad::IniciaProduto(const QString& inicial)
{
    return escolheCom(inicial,
                      roteiroLugares(this, 21, QStringLiteral("Selecione um produto"), QStringLiteral("Codigo"), {50, 100, 400}));
}

QString TForm_entrcad::IniciaProdutoCliente(const QString& cliente, const QString& inicial)
{
    Roteiro r = roteiroLugares(this, 22, QStringLiteral("Selecione um produto"), QStringLiteral("Codigo"), {50, 100, 400});
    r.valor1 = cliente;
    const auto base = r.prepara;
    r.prepara = [this, base, cliente] {
        base();
        Estado.ClienteProduto = cliente;
    };
    return escolheCom(inicial, r);
}

} // namespace lavrix::ui_common
