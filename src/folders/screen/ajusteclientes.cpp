#include "folders/screen/ajusteclientes.h"

#include "platform/dataset/fieldlink.h"
#include "ui_common/grids/grid.h"
#include "ui_common/regrastela.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

namespace lavrix::folders {

namespace {

using T = AjusteTipo;

// The page property that keeps a renamed tab's designed caption.
constexpr const char* kLegendaAba = "legendaAba";

// One control, tab or grid column a row reaches.
struct Alvo {
    QWidget* controle = nullptr;
    QTabWidget* abas = nullptr; // with indice: a tab
    int indice = -1;
    ui_common::Grid* grade = nullptr; // with indice: a column
};

// Hidden or locked by the component security rules: never shown or enabled here.
bool restrito(const QWidget* w)
{
    const int tag = ui_common::tagDe(w);
    return tag == ui_common::TagAbaOculta || tag == ui_common::TagBloqueadoRegra ||
           tag == ui_common::TagEntradaBloqueada;
}

QString legendaDe(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    return {};
}

// The tab that shows a page, when the widget is one.
Alvo comoAba(QWidget* w)
{
    Alvo a;
    a.controle = w;
    if (QWidget* pilha = w->parentWidget())
        if (auto* abas = qobject_cast<QTabWidget*>(pilha->parentWidget())) {
            const int i = abas->indexOf(w);
            if (i >= 0) {
                a.abas = abas;
                a.indice = i;
            }
        }
    return a;
}

int colunaDe(const ui_common::Grid* g, const QString& campo)
{
    for (int i = 0; i < g->columnCount(); ++i)
        if (g->column(i).field.compare(campo, Qt::CaseInsensitive) == 0) return i;
    return g->columnByName(campo);
}

QList<QWidget*> comNome(QWidget* raiz, const QString& nome)
{
    QList<QWidget*> r;
    if (raiz->objectName() == nome) r << raiz;
    r += raiz->findChildren<QWidget*>(nome);
    return r;
}

QList<Alvo> alvos(QWidget* tela, const QString& endereco)
{
    QList<Alvo> r;
    const int igual = endereco.indexOf(QLatin1Char('='));
    if (igual == 0 || (igual > 0 && endereco.at(igual - 1) == QLatin1Char('/'))) {
        const QString legenda = endereco.mid(igual + 1);
        QList<QWidget*> escopos = igual == 0 ? QList<QWidget*>{tela} : comNome(tela, endereco.left(igual - 1));
        for (QWidget* escopo : escopos) {
            for (QWidget* w : escopo->findChildren<QWidget*>()) {
                if (legendaDe(w) == legenda) r << Alvo{w};
                if (auto* abas = qobject_cast<QTabWidget*>(w))
                    for (int i = 0; i < abas->count(); ++i)
                        if (abas->tabText(i) == legenda) r << Alvo{abas->widget(i), abas, i};
            }
        }
        return r;
    }
    const int barra = endereco.indexOf(QLatin1Char('/'));
    if (barra > 0) {
        for (QWidget* escopo : comNome(tela, endereco.left(barra)))
            for (QWidget* w : escopo->findChildren<QWidget*>(endereco.mid(barra + 1))) r << comoAba(w);
        return r;
    }
    const int ponto = endereco.indexOf(QLatin1Char('.'));
    if (ponto > 0) {
        for (QWidget* w : comNome(tela, endereco.left(ponto)))
            if (auto* g = qobject_cast<ui_common::Grid*>(w)) {
                const int c = colunaDe(g, endereco.mid(ponto + 1));
                if (c >= 0) r << Alvo{nullptr, nullptr, c, g};
            }
        return r;
    }
    for (QWidget* w : comNome(tela, endereco)) r << comoAba(w);
    return r;
}

void mostraAjusteclientes(const Alvo& a, bool on)
{
    if (a.grade) {
        a.grade->setColumnVisible(a.indice, on);
    } else if (on && restrito(a.controle)) {
        return;
    } else if (a.abas) {
        a.abas->setTabVisible(a.indice, on);
    } else {
        a.controle->setVisible(on);
    }
}

void defineLegenda(const Alvo& a, const QString& texto)
{
    if (a.grade) {
        a.grade->updateColumn(a.indice, [&texto](ui_common::GridColumn& c) { c.caption = texto; });
    } else if (a.abas) {
        QWidget* pagina = a.abas->widget(a.indice);
        if (!pagina->property(kLegendaAba).isValid()) pagina->setProperty(kLegendaAba, a.abas->tabText(a.indice));
        a.abas->setTabText(a.indice, texto);
    } else if (auto* l = qobject_cast<QLabel*>(a.controle)) {
        l->setText(texto);
    } else if (auto* b = qobject_cast<QAbstractButton*>(a.controle)) {
        b->setText(texto);
    } else if (auto* g = qobject_cast<QGroupBox*>(a.controle)) {
        g->setTitle(texto);
    }
}

// A combo's items (the chosen row kept by its text), or the radio buttons
// of a group captioned in their order, the ones left over hidden.
void defineItens(const Alvo& a, const QStringList& itens)
{
    if (auto* c = qobject_cast<QComboBox*>(a.controle)) {
        const QString atual = c->currentText();
        const QSignalBlocker bloqueio(c);
        c->clear();
        c->addItems(itens);
        c->setCurrentIndex(c->findText(atual));
        // A bound combo shows its record's value again.
        if (db::FieldLink* l = db::FieldLink::of(c)) l->refresh();
        return;
    }
    if (!a.controle) return;
    const QList<QAbstractButton*> botoes =
        a.controle->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    for (int i = 0; i < botoes.size(); ++i) {
        if (i < itens.size()) botoes[i]->setText(itens[i]);
        if (i >= itens.size() || !restrito(botoes[i])) botoes[i]->setVisible(i < itens.size());
    }
}

void aplica(const Alvo& a, const AjusteCliente& linha)
{
    const QString valor = QString::fromUtf8(linha.valor);
    switch (linha.tipo) {
    case T::Mostra: mostraAjusteclientes(a, true); break;
    case T::Oculta: mostraAjusteclientes(a, false); break;
    case T::Legenda: defineLegenda(a, valor); break;
    case T::Itens: defineItens(a, valor.split(QLatin1Char('|'))); break;
    case T::Posicao:
        if (a.grade) a.grade->moveColumn(a.indice, valor.toInt());
        break;
    case T::Habilita:
    case T::Desabilita: {
        QWidget* w = a.abas ? a.abas->widget(a.indice) : a.controle;
        if (!w || (linha.tipo == T::Habilita && restrito(w))) break;
        w->setEnabled(linha.tipo == T::Habilita);
        break;
    }
    case T::Dica:
        if (a.controle) a.controle->setToolTip(valor);
        break;
    case T::Marca:
        if (auto* c = qobject_cast<QAbstractButton*>(a.controle)) c->setChecked(true);
        break;
    }
}

} // namespace

QString LegendaAba(const QTabWidget* abas, int indice)
{
    const QWidget* pagina = abas->widget(indice);
    const QVariant legenda = pagina ? pagina->property(kLegendaAba) : QVariant();
    return legenda.isValid() ? legenda.toString() : abas->tabText(indice);
}

void AplicaAjusteClientes(QWidget* tela, const QString& perfil, const std::vector<AjusteCliente>& tabela)
{
    for (const AjusteCliente& linha : tabela) {
        if (!PerfilAbrange(QString::fromUtf8(linha.perfis), perfil)) continue;
        for (const Alvo& a : alvos(tela, QString::fromUtf8(linha.controle))) aplica(a, linha);
    }
}

void AplicaAjusteClientes(QWidget* tela, const QString& perfil)
{
    AplicaAjusteClientes(tela, perfil, TabelaAjusteClientes());
}

const std::vector<AjusteCliente>& TabelaAjusteClientes()
{
    static const std::vector<AjusteCliente> tabela = {
        // Every profile.
        {"*", "pgcPastas/tsControle", T::Mostra},
        {"*", "tsEmprestimos", T::Mostra},
        {"*", "cbxPessoa", T::Mostra},
        {"*", "btnLimpaPessoa", T::Mostra},
        {"*", "tsEmprestimos/=Pessoa:", T::Mostra},
        {"*", "chkEmprestada", T::Mostra},
        {"*", "cxDBTreePastas.emprestada", T::Mostra},
        {"*", "pnlDadosComplemento/=Informações Complementares", T::Oculta},
        {"*", "memInfComplementares", T::Oculta},
        {"*", "cxDBTreePastas.Status", T::Oculta},
        {"*", "cxDBTreePastas.PrcDigital", T::Mostra},
        {"*", "tsAdvogados/=Advogado Cooperador", T::Oculta},
        {"*", "dblkcbAdvCooperador", T::Oculta},
        {"*", "SpeedButton92", T::Oculta},
        // What only some profiles show.
        {"*", "btnImprimirSelecao", T::Oculta},
        {"*", "btnImprimirPasta", T::Oculta},
        {"*", "chkExibirVolume", T::Oculta},
        {"*", "tsEspecificos", T::Oculta},
        {"*", "tsDrunel", T::Oculta},
        {"*", "tsObjetos/=Objeto (Descritivo) que contenha", T::Oculta},
        {"*", "edtObjetoDescritivo", T::Oculta},
        {"*", "pnlDadosComplemento/=Ativo/Passivo", T::Oculta},
        {"*", "cbAtivoPassivo", T::Oculta},
        {"*", "btnCapa", T::Oculta},
        {"*", "chkFrenteVerso", T::Oculta},
        {"*", "cxDBTreePastas.Documento", T::Oculta},
        {"*", "btnConsultaContrato", T::Oculta},
        {"*", "btnDigitalizacao", T::Oculta},
        {"*", "lblStatusOutraParte", T::Oculta},
        {"*", "DBLCB_StatusOutraParte", T::Oculta},
        {"*", "btnAdicionaStatusOutraParte", T::Oculta},
        {"*", "lblLitisconsorcio", T::Oculta},
        {"*", "DBMemo13", T::Oculta},
        {"*", "tsDadosGerais/=Litisconsórcio que contenha:", T::Oculta},
        {"*", "memLitisconsorcio", T::Oculta},
        {"*", "chkVedadoSubstabelecimento", T::Oculta},
        {"*", "pnlDadosComplemento/=Estratégia", T::Oculta},
        {"*", "memEstrategia", T::Oculta},
        {"*", "tsSubstabelecidos2", T::Oculta},
        {"*", "tsSubstabelecidos3", T::Oculta},

        {"Keltra", "tsMovDisplay", T::Oculta},

        {"Sarvek", "Cx_Grid_ObjetosDBTableView.ValorObj", T::Oculta},
        {"Sarvek", "Cx_Grid_ObjetosDBTableView.ValorCond_O", T::Mostra},
        {"Sarvek", "Cx_Grid_ObjetosDBTableView.ValorFinal_O", T::Mostra},
        {"Sarvek", "Cx_Grid_ObjetosDBTableView.ValorPObj", T::Posicao, "3"},
        {"Sarvek", "Cx_Grid_ObjetosDBTableView.Decisao_Ext", T::Posicao, "7"},
        {"Sarvek", "Cx_Grid_ObjetosDBTableView.ValorPObj", T::Legenda, "Perda Possível"},
        {"Sarvek", "Cx_Grid_ObjetosDBTableView.ValorCond_O", T::Legenda, "Perda Provável"},
        {"Sarvek", "Cx_Grid_ObjetosDBTableView.ValorFinal_O", T::Legenda, "Êxito"},

        {"Pellor", "btnImprimirSelecao", T::Mostra},
        {"Pellor", "btnImprimirPasta", T::Mostra},
        {"Pellor", "chkExibirVolume", T::Mostra},
        {"Pellor", "tsAssinantes", T::Legenda, "Estagiários"},
        {"Pellor", "tsDadosGerais/=Advogado assinantes", T::Legenda, "Estagiários"},

        {"Erlum", "PanelPP/=Possib. de Perda:", T::Legenda, "Risco de Perda:"},
        {"Erlum", "dblAdvogadoMov", T::Desabilita},
        {"Erlum", "cxGridMovimentacaoDBTableView.Descricao", T::Mostra},
        {"Erlum", "cxGridMovimentacaoDBTableView.NomeAdvogado", T::Posicao, "5"},
        {"Erlum", "chkRelacionamento", T::Marca},
        {"Erlum", "pnlDadosComplemento/=Status arquivo", T::Legenda, "Localização da Pasta"},

        {"Nestol|Caspel", "tsEspecificos", T::Mostra},
        {"Nestol", "tsObjetos/=Objeto (Descritivo) que contenha", T::Mostra},
        {"Nestol", "edtObjetoDescritivo", T::Mostra},
        {"Caspel|Ulmo*", "tsDrunel", T::Mostra},
        {"Caspel|Marvik", "pnlDadosComplemento/=Tipo de espécie de caso", T::Mostra},
        {"Caspel|Marvik", "cbTipoCaso", T::Mostra},
        {"Caspel|Marvik", "btnLimpaTipoCaso", T::Mostra},
        {"Ulmo*", "pnlDadosComplemento/=Ativo/Passivo", T::Mostra},
        {"Ulmo*", "cbAtivoPassivo", T::Mostra},
        {"Ulmo-BH|Ulmo-BSB|Ulmo-SP|Ulmo-ES|Ulmo-RC|Ulmo-RIO", "cxDBTreePastas.Status", T::Mostra},
        {"QuillonSP|QuillonBH", "btnCapa", T::Mostra},
        {"QuillonSP|QuillonBH", "chkFrenteVerso", T::Mostra},
        {"Yelvar", "cxDBTreePastas.Documento", T::Mostra},
        {"Faldor|Corlan", "tsObjetos/=Possibilidade de perda", T::Legenda, "Possibilidade de ganho"},
        {"Faldor|Corlan", "pnlCamposObjeto/=Possibilidade de perda:", T::Legenda, "Possibilidade de ganho:"},
        {"Gorsk", "btnConsultaContrato", T::Mostra},
        {"Gorsk", "tsAdvogados/=Advogado Cooperador", T::Mostra},
        {"Gorsk", "dblkcbAdvCooperador", T::Mostra},
        {"Gorsk", "SpeedButton92", T::Mostra},
        {"Gorsk|Dravik", "btnDigitalizacao", T::Mostra},
        {"Gorsk|Dravik", "btnDigitalizacao", T::Dica, "Arquivamento Definitivo"},
        {"Gorsk|Dravik", "btnProcurarArquivo", T::Dica, "Procurar Documento"},
        {"Gorsk|Dravik", "btnAbrirArquivo", T::Dica, "Abrir Documento"},
        {"Marvik", "rgPolo", T::Itens, "Ativo|Passivo|Parte Interessada"},
        {"Marvik", "=Tipo do projeto / processo", T::Legenda, "Tipo de projeto/recurso"},
        {"Tobrin", "lblStatusOutraParte", T::Mostra},
        {"Tobrin", "DBLCB_StatusOutraParte", T::Mostra},
        {"Tobrin", "btnAdicionaStatusOutraParte", T::Mostra},
        {"Abrell|Velden|Lumor", "lblLitisconsorcio", T::Mostra},
        {"Abrell|Velden|Lumor", "DBMemo13", T::Mostra},
        {"Abrell|Velden|Lumor", "tsDadosGerais/=Litisconsórcio que contenha:", T::Mostra},
        {"Abrell|Velden|Lumor", "memLitisconsorcio", T::Mostra},

        // Merrow: the other party is the adverse party, the objects are taxes.
        {"Merrow", "pnlColunaPesquisa/=Outra parte que contenha", T::Legenda, "Parte adversa que contenha"},
        {"Merrow", "tsDadosGerais/=Advogado da outra parte que contenha", T::Legenda,
         "Advogado da parte adversa que contenha"},
        {"Merrow", "lblAdvOutraParte", T::Legenda, "Advogado parte(s) adversa(s)"},
        {"Merrow", "lblOutraParte", T::Legenda, "Parte(s) adversa(s):"},
        {"Merrow", "lblCodOutraParte", T::Legenda, "Cód parte adversa"},
        {"Merrow", "cxDBTreePastas.OutraParte_Calc", T::Legenda, "Parte Adversa"},
        {"Merrow", "chkVedadoSubstabelecimento", T::Mostra},
        {"Merrow", "pnlDadosComplemento/=Estratégia", T::Mostra},
        {"Merrow", "memEstrategia", T::Mostra},
        {"Merrow", "pnlDadosComplemento/=Pólo", T::Legenda, "Contingência"},
        {"Merrow", "rgPolo", T::Itens, "Ativo|Passivo|Parte Interessada|Não Aplicável"},
        {"Merrow", "tsSubstabelecidos2", T::Mostra},
        {"Merrow", "tsSubstabelecidos3", T::Mostra},
        {"Merrow", "tsObjetos/=Objeto", T::Legenda, "Tributo"},
        {"Merrow", "pnlCausaPedir/=Objeto", T::Legenda, "Tributo"},
        {"Merrow", "Cx_Grid_ObjetosDBTableView.Objeto_Ext", T::Legenda, "Tributos"},
        {"Merrow", "pgcPastas/tsObjetos", T::Legenda, "Tributos"},
        {"Merrow", "pgcPesquisa/tsObjetos", T::Legenda, "Tributos"},
        {"Merrow", "tsDadosGerais/=Identificador do cliente (número próprio)", T::Legenda, "CAF/CPT/OS"},
        {"Merrow", "lblRefCliente", T::Legenda, "CAF/CPT/OS"},
        {"Merrow", "pnlDadosComplemento/=Número da demanda", T::Legenda, "CAF/CPT/OS"},

        // Merrow and Erlum.
        {"Merrow|Erlum", "cxDBTreePastas.Status", T::Mostra},
        {"Merrow|Erlum", "tsObjetos/=Tribunal / local", T::Oculta},
        {"Merrow|Erlum", "cbxObjTribunal", T::Oculta},
        {"Merrow|Erlum", "btnLimpaObjTribunal", T::Oculta},
        {"Merrow|Erlum", "Cx_Grid_ObjetosDBTableView.Tribunal_Ext", T::Oculta},
        {"Merrow|Erlum", "pnlClassificacaoObjeto/=Tribunal", T::Oculta},
        {"Merrow|Erlum", "tsDadosGerais/=Observação que contenha:", T::Legenda, "Conteúdo do assunto"},
        {"Merrow|Erlum", "tsDadosGerais/=Grupo Econômico", T::Legenda, "Grupo de Trabalho"},
        {"Erlum", "rgPolo", T::Itens, "Ativo|Passivo|Parte Interessada|Denunciado"},
        {"Merrow|Erlum", "chkEmprestadaComplemento", T::Mostra},
        {"Merrow|Erlum", "pnlDadosComplemento/=Informações Complementares", T::Legenda, "Justificativa"},
        {"Merrow|Erlum", "pnlDadosComplemento/=Justificativa", T::Mostra},
        {"Merrow|Erlum", "memInfComplementares", T::Mostra},
        {"Merrow|Erlum", "Pprocesso/=Tribunal", T::Legenda, "Juízo"},
        {"Merrow|Erlum", "tsProcessos/=Tribunal", T::Legenda, "Juízo"},
        {"Merrow|Erlum", "pnlCamposDistribuicao/=Tribunal / local:", T::Legenda, "Juízo:"},
        {"Merrow|Erlum", "tsDistribuicoes/=Tribunal / Local:", T::Legenda, "Juízo:"},
        {"Merrow|Erlum", "tsInformacoes/=Descrição:", T::Legenda, "Justificativa:"},
        {"Merrow|Erlum", "pnlCamposDistribuicao/=Data de entrada:", T::Legenda, "Data distribuição"},
        {"Erlum", "pnlCamposDistribuicao/=Data de saída:", T::Oculta},
        {"Erlum", "edtDataSaida", T::Oculta},
        {"Merrow|Erlum", "lblStatusOutraParte", T::Mostra},
        {"Merrow|Erlum", "DBLCB_StatusOutraParte", T::Mostra},
        {"Merrow|Erlum", "tsAssinantes", T::Oculta},
        {"Merrow|Erlum", "tsSubstabelecidos0", T::Mostra},
        {"Merrow|Erlum", "tsSubstabelecidos1", T::Mostra},
        {"Merrow|Erlum", "pnlDadosComplemento/=Rito", T::Legenda, "Situação do Processo"},
        {"Merrow|Erlum", "tsDadosGerais/=Rito", T::Legenda, "Situação do Processo"},
        {"Merrow|Erlum", "pnlCamposMovimentacao/=Advogado:", T::Legenda, "Responsável:"},
        {"Merrow|Erlum", "tsDadosGerais/=Advogado", T::Legenda, "Responsável"},
        {"Merrow|Erlum", "cxGridMovimentacaoDBTableView.NomeAdvogado", T::Legenda, "Responsável"},
        {"Merrow|Erlum", "pnlCamposMovimentacao/btnLimpaAdvogado", T::Oculta},
        {"Merrow|Erlum", "Cx_Grid_ObjetosDBTableView.ValorObj", T::Oculta},

        // Every other profile.
        {"!Merrow|Erlum", "tsAssinantes", T::Mostra},
        {"!Merrow|Erlum", "tsSubstabelecidos0", T::Oculta},
        {"!Merrow|Erlum", "tsSubstabelecidos1", T::Oculta},

        // Corlan keeps mining rights: the lawsuit is the mining process,
        // the court the permit, the lawyer the manager.
        {"Corlan", "pnlCamposDistribuicao/=Vara:", T::Legenda, "Hectares:"},
        {"Corlan", "tsDistribuicoes/=Vara:", T::Legenda, "Hectares:"},
        {"Corlan", "Pprocesso/=Vara", T::Legenda, "Hectares"},
        {"Corlan", "cbxVara", T::Oculta},
        {"Corlan", "Cx_Grid_DistribuicaoDBTableView.Vara_Ext", T::Oculta},
        {"Corlan", "pnlCamposDistribuicao/=Comarca:", T::Legenda, "Município:"},
        {"Corlan", "pnlUFComarca/=Comarca:", T::Legenda, "Município:"},
        {"Corlan", "tsDistribuicoes/=Comarca:", T::Legenda, "Município:"},
        {"Corlan", "tsProcessos/=Comarca", T::Legenda, "Município"},
        {"Corlan", "Cx_Grid_DistribuicaoDBTableView.D_Comarca", T::Legenda, "Município"},
        {"Corlan", "pnlColunaPesquisa/=Número do processo que contenha", T::Legenda, "Nº Processo DNPM que contenha"},
        {"Corlan", "pnlCamposDistribuicao/=Nº do processo:", T::Legenda, "Processo DNPM:"},
        {"Corlan", "Cx_Grid_DistribuicaoDBTableView.D_NumPrc", T::Legenda, "Nº Processo DNPM"},
        {"Corlan", "cxDBTreePastas.NumPrc_ATu", T::Legenda, "Nº Processo DNPM"},
        {"Corlan", "DBRadioGroup1", T::Legenda, "Status Processo DNPM"},
        {"Corlan", "tsProcessos/=Status do processo", T::Legenda, "Status Processo DNPM"},
        {"Corlan", "=Tipo do projeto / processo", T::Legenda, "Tipo do Processo DNPM"},
        {"Corlan", "tsDadosGerais/=Fase", T::Legenda, "Fase do Processo DNPM"},
        {"Corlan", "pgcPastas/tsProcesso", T::Legenda, "Processo DNPM"},
        {"Corlan", "tsProcessos", T::Legenda, "Processo DNPM"},
        {"Corlan", "pnlCamposDistribuicao/=Protocolo:", T::Legenda, "Título:"},
        {"Corlan", "Pprocesso/=Tribunal", T::Legenda, "Alvará"},
        {"Corlan", "tsProcessos/=Tribunal", T::Legenda, "Alvará"},
        {"Corlan", "pnlCamposDistribuicao/=Tribunal / local:", T::Legenda, "Alvará:"},
        {"Corlan", "tsDistribuicoes/=Tribunal / Local:", T::Legenda, "Alvará:"},
        {"Corlan", "Cx_Grid_DistribuicaoDBTableView.Tribunal_Ext", T::Legenda, "Alvará"},
        {"Corlan", "cxDBTreePastas.Tribunal_ext", T::Legenda, "Alvará"},
        {"Corlan", "tsDadosGerais/=Advogado da outra parte que contenha", T::Legenda, "Gestor da outra parte que contenha"},
        {"Corlan", "tsDadosGerais/=Advogado assinantes", T::Legenda, "Gestor Assinante"},
        {"Corlan", "=Advogado sócio", T::Legenda, "Gestor Sócio"},
        {"Corlan", "lblAdvOutraParte", T::Legenda, "Gestor Outra(s) Parte(s)"},
        {"Corlan", "pgcPasta/tsAdvogados", T::Legenda, "Gestores"},
        {"Corlan", "pnlValoresComplemento/=Valor da causa/projeto", T::Legenda, "Valor do Contrato"},
        {"Corlan", "pgcPastas/tsObjetos", T::Legenda, "Obj./Observações"},
        {"Corlan", "tsObjetos/=Objeto", T::Legenda, "Obj./Observação"},
        {"Corlan", "pnlCausaPedir/=Objeto", T::Legenda, "Obj./Observação"},
        {"Corlan", "cxDBTreePastas.OutraParte_Calc", T::Legenda, "Demais Partes Envolvidas"},
        {"Corlan", "cxDBTreePastas.Codigo_Comp", T::Legenda, "Contrato"},
        {"Corlan", "cxDBTreePastas.Cliente_Calc", T::Legenda, "Outra Parte"},
        {"Corlan", "pnlColunaPesquisa/=Codigo do Cliente igual a", T::Legenda, "Código de outra parte que contenha"},
        {"Corlan", "pnlColunaPesquisa/=Conta cliente que contenha", T::Legenda, "Conta outra parte que contenha"},
        {"Corlan", "tsDadosGerais/=Status do cliente", T::Legenda, "Status da outra parte que contenha"},
        {"Corlan", "tsDadosGerais/=Identificador do cliente (número próprio)", T::Legenda,
         "Identificador outra parte (nº próprio)"},
        {"Corlan", "pnlDadosComplemento/=Quantidade de volume(s) da pasta", T::Oculta},
        {"Corlan", "edtVolumePasta", T::Oculta},
        {"Corlan", "pnlDadosComplemento/=Status arquivo", T::Oculta},
        {"Corlan", "cbStatusArquivo", T::Oculta},
        {"Corlan", "cbPlanta", T::Oculta},
        {"Corlan", "btnLimpaPlanta", T::Oculta},
        {"Corlan", "pnlDadosComplemento/=Status do cliente", T::Oculta},
        {"Corlan", "cbTipoDemanda", T::Oculta},
        {"Corlan", "btnLimpaTipoDemanda", T::Oculta},
        {"Corlan", "pnlDadosComplemento/=Fase do projeto / processo", T::Oculta},
        {"Corlan", "cbFaseP", T::Oculta},
        {"Corlan", "btnLimpaFaseP", T::Oculta},
        {"Corlan", "btnHistoricoFases", T::Oculta},
        {"Corlan", "pnlDadosComplemento/=Rito", T::Oculta},
        {"Corlan", "cbRito", T::Oculta},
        {"Corlan", "btnLimpaRitoComplemento", T::Oculta},
        {"Corlan", "Cx_Grid_ObjetosDBTableView.Decisao_Ext", T::Oculta},
        {"Corlan", "Cx_Grid_ObjetosDBTableView.ValorObj", T::Oculta},
        {"Corlan", "Cx_Grid_ObjetosDBTableView.ValorPObj", T::Oculta},
        {"Corlan", "Cx_Grid_ObjetosDBTableView.ValorObjCorrigido", T::Oculta},
        {"Corlan", "pnlCamposObjeto/=Possibilidade de ganho:", T::Oculta},
        {"Corlan", "cbxPSucessoObj", T::Oculta},
        {"Corlan", "SB_Limpa_PSucesso", T::Oculta},
        {"Corlan", "pnlCamposDistribuicao/=Movimentação :", T::Oculta},
        {"Corlan", "cbxMoviDistribuicao", T::Oculta},
        {"Corlan", "SB_LimparMov_Dist", T::Oculta},
        {"Corlan", "Cx_Grid_DistribuicaoDBTableView.CodMov_Ext", T::Oculta},
        {"Corlan", "cbxParteObjeto", T::Itens, "Corlan|Outra Parte|Ambas as Partes"},
    };
    return tabela;
}

} // namespace lavrix::folders
