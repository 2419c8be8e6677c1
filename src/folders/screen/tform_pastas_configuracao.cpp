// The folder screen laid out by the installation: the settings read at
// creation, what they show, hide and lock, the search filters a user's
// access fixes, and the installation's own layout (AjusteClientes).
#include "folders/screen/tform_pastas.h"
#include "folders/screen/painelbotoespasta.h"
#include "folders/screen/painelinformacoespasta.h"

#include "folders/data/telapastasdados.h"
#include "folders/rules/telapastas_regras.h"
#include "folders/screen/ajusteclientes.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/consultasdados.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/bloqueiolancamento.h"
#include "core/routines/contadores.h"
#include "core/routines/documentosged.h"
#include "core/routines/localsettings.h"
#include "core/routines/safesave.h"
#include "core/serviceregistry.h"
#include "core/services/listatarefas.h"
#include "core/services/segurancaregistro.h"
#include "core/services/workflowpastas.h"
#include "core/session.h"
#include "folders/parties/abarelacoes.h"
#include "folders/parties/paineloutraparte.h"
#include "folders/objects/abaobjetos.h"
#include "folders/objects/padroespasta.h"
#include "folders/screen/arvorepastas.h"
#include "folders/screen/comandospasta.h"
#include "folders/screen/comandosrelatoriopastas.h"
#include "folders/record/fnumero_pasta.h"
#include "folders/screen/lancamentospasta.h"
#include "folders/search/montapesquisapastas.h"
#include "folders/search/paginapesquisapastas.h"
#include "folders/tabs/abaanotacao.h"
#include "folders/tabs/abacomplemento.h"
#include "folders/tabs/abacontato.h"
#include "folders/tabs/abacontrole.h"
#include "folders/tabs/abapareceres.h"
#include "folders/tabs/abaprodutos.h"
#include "folders/tabs/abatrabalhista.h"
#include "folders/lawsuits/abaadvogados.h"
#include "folders/lawsuits/abaprocesso.h"
#include "folders/lawsuits/abaprocessopasta.h"
#include "folders/movements/abamovdestaque.h"
#include "folders/movements/abamovdisplay.h"
#include "folders/movements/abamovimentacao.h"
#include "folders/movements/abaprazos.h"
#include "folders/movements/lancamentospainel.h"
#include "folders/tabs/abadocumentosarquivados.h"
#include "folders/tabs/abaopcoes.h"
#include "folders/tabs/abapastasfisicas.h"
#include "folders/tabs/valorescomplemento.h"
#include "platform/dataset/fieldlink.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "ui_common/acesso.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/copiapasta.h"
#include "ui_common/layoutfluxo.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/pickers/tform_entrfin.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/regrasseguranca.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telarelproc.h"
#include "ui_common/telareldocword.h"
#include "ui_common/telalitis.h"
#include "ui_common/seletores.h"
#include "platform/text/texthelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeView>

#include <algorithm>

namespace lavrix::folders {

namespace {

using db::DataSetState;

using ::lavrix::text::s;
using ::lavrix::text::texto;

bool marcadoPorRegraPasta(const QWidget* w)
{
    const int tag = ui_common::tagDe(w);
    return tag == ui_common::TagAbaOculta || tag == ui_common::TagBloqueadoRegra ||
           tag == ui_common::TagEntradaBloqueada;
}

} // namespace

// ------------------------------------------------------------------------ settings

void TForm_Pastas::leConfiguracao()
{
    core::TDatam_Ger& dm = core::datamGer();
    const DefaultTelaPastas linha = LeDefaultTelaPastas(core::database());
    m_cfg.vinculoUnidadeSetor = dm.LeParametroLogico(s("HabilitaVinculoUnidadeSetor"));
    m_cfg.permiteAlteracao = linha.permiteAlteracao;
    m_cfg.visitante = ui_common::acessoPermitido(core::access::PastaVisitante, false);
    m_cfg.identClienteSequencial = dm.LeParametroLogico(s("IdentClienteSequencial"));
    m_cfg.bloqueiaTrocarCliente = dm.LeParametroLogico(s("BloqueiaTrocarClientePastas"));
    m_cfg.clienteSetor = linha.clienteSetor;
    m_cfg.setorCustoInativo = linha.setorCustoInativo;
    m_cfg.inativaVermelho = dm.LeParametroLogico(s("PastaInativaVermelho"));
    m_cfg.processoDigitalAzul = dm.LeParametroLogico(s("ProcessoDigitalAzul"));
    m_cfg.corEstrategico = dm.LeParametroLogico(s("CorProcessoEstrategico"));
    m_cfg.nomeCorEstrategico = dm.LeParametroTexto(s("CorProcessoEstrategico"));
    m_cfg.clienteUsuario = RetClienteUsuario(core::session().userCode);
    m_cfg.pastaConfidencial = linha.pastaConfidencial;
    m_cfg.usaTabelaOutraParte = dm.LeParametroLogico(s("UsaTabelaOutraParte"));
    m_cfg.statusSimples = linha.statusSimples;
    m_cfg.restringeUnidade = linha.restringeUnidade;

    // Tabs by the settings row and the parameters.
    for (const auto& [aba, mostrar] : linha.abas) mostraAba(aba, mostrar);
    mostraAba(s("Trabalhista"), dm.LeParametroLogico(s("AbaTrabalhistaPastas")));
    mostraAba(s("Produtos"), dm.LeParametroLogico(s("AbaProdutoPastas")));
    const bool wendal = dm.LeParametroLogico(s("UtilizaImportacaoWendal"));
    mostraAba(s("Importação Wendal"), wendal);
    mostraAba(s("Espelho - Cobrança"), wendal);
    m_arvore->setRegras({m_cfg.corEstrategico, m_cfg.nomeCorEstrategico, m_cfg.inativaVermelho, dm.instalacao()});
}

void TForm_Pastas::aplicaConfiguracao()
{
    // Unit and sector on the folder tab.
    mostra(informacoes->cbUnidade, m_cfg.vinculoUnidadeSetor);
    mostra(findChild<QLabel*>(s("lblUnidade")), m_cfg.vinculoUnidadeSetor);
    mostra(informacoes->btnLimpaUnidade, m_cfg.vinculoUnidadeSetor);
    // Without Permite_Alt_Proc the folder is only read.
    if (!m_cfg.permiteAlteracao) {
        m_pastas->setReadOnly(true);
        for (const char* botao : {"BtInsere", "btnApagar", "btnCopiarPasta", "btnNovaRelacao", "btnRemoverRelacao"})
            for (QPushButton* b : findChildren<QPushButton*>(s(botao))) b->hide();
    }
    // Viewer mode: the data tabs are closed to the visitor.
    if (m_cfg.visitante) {
        for (const char* aba : {"Complemento", "Processo", "Prazos", "Relações", "Documentos Arquiv.", "Opções"})
            if (QWidget* p = m_paginas.value(s(aba))) p->setEnabled(false);
        for (const char* aba : {"Informações", "Advogados", "Contato"}) {
            for (int i = 0; i < pgcPasta->count(); ++i)
                if (LegendaAba(pgcPasta, i) == s(aba)) pgcPasta->widget(i)->setEnabled(false);
        }
    }
    // A client-bound user keeps the client and the sector of every folder.
    if (!m_cfg.clienteUsuario.isEmpty()) {
        for (QLineEdit* e : {informacoes->edtCliente, informacoes->edtSetor}) {
            e->setReadOnly(true);
            e->setEnabled(false);
        }
        mostra(informacoes->btnCliente, false);
        informacoes->btnSetor->setEnabled(false);
        ui_common::defineTag(informacoes->btnSetor, ui_common::TagBloqueadoRegra);
    }
    // Some installations number demands; elsewhere the reference is the client's identifier.
    const QString perfil = core::datamGer().instalacao();
    if (TemDiferenca(perfil, DiferencaPasta::ReferenciaNumeroDemanda)) {
        if (auto* l = findChild<QLabel*>(s("lblRefCliente"))) l->setText(s("Número da demanda:"));
        informacoes->btnNumeraReferencia->show();
        informacoes->edtRefCliente->setEnabled(ui_common::acessoPermitido(core::access::PastaReferenciaDemanda, false));
    } else if (m_cfg.identClienteSequencial) {
        informacoes->edtRefCliente->setEnabled(ui_common::acessoPermitido(core::access::PastaIdentCliente, false));
    }
    // Deadlines, time sheets and expenses of a folder may need access P3
    // (told once); the buttons stay off whatever the record's state.
    if (TemDiferenca(perfil, DiferencaPasta::LancamentosExigemAcessoPrazo) &&
        !ui_common::acessoPermitido(core::access::PastaNovoPrazoErlum, true)) {
        for (QPushButton* b : {botoes->btnNovoPrazo, botoes->btnNovaFicha, botoes->btnNovoDebite}) {
            b->setEnabled(false);
            ui_common::defineTag(b, ui_common::TagBloqueadoRegra);
        }
    }
}

void TForm_Pastas::aplicaFiltrosFixos()
{
    core::TDatam_Ger& dm = core::datamGer();
    const core::Session& sessao = core::session();
    const QString perfil = dm.instalacao();
    // The status list of the folder: only active and inactive with the
    // settings row's Status; Dravik and Zeph add their own.
    if (auto* status = findChild<QComboBox*>(s("cbStatus"))) {
        QStringList itens = m_cfg.statusSimples ? QStringList{s("Ativa"), s("Inativa")} : statusPasta();
        if (TemDiferenca(perfil, DiferencaPasta::StatusPrincipal)) itens << s("Principal");
        if (TemDiferenca(perfil, DiferencaPasta::StatusIncineradaVirtual)) itens << s("Incinerada") << s("Virtual");
        const QSignalBlocker bloqueio(status);
        status->clear();
        status->addItems(itens);
        if (db::FieldLink* l = db::FieldLink::of(status)) l->refresh();
    }
    // The sector filter of a user limited to his own sector.
    m_pagina->limitaSetorAoUsuario();
    // A visitor searches only his own folders: lawyer and client fixed to his code.
    if (m_cfg.visitante) m_pagina->fixaVisitante(sessao.lawyerCode);
    // A client-bound user keeps his client in the search.
    if (!m_cfg.clienteUsuario.isEmpty()) m_pagina->fixaCliente(m_cfg.clienteUsuario);
    // Users fixed to a unit search within it.
    if (m_cfg.restringeUnidade) m_pagina->fixaUnidade(sessao.unit, sessao.allUnits);
    if (TemDiferenca(perfil, DiferencaPasta::PesquisaTodasAsPastasComUnidade)) {
        m_pagina->defineStatusPastaPrimeiro();
        m_pagina->defineSemUnidade(false);
    }
    if (TemDiferenca(perfil, DiferencaPasta::PesquisaRelacionamento)) m_pagina->defineRelacionamento(true);
    if (TemDiferenca(perfil, DiferencaPasta::AbaMovimentacaoDisplay)) mostraAba(s("Movimentação (Display)"), true);
}

void TForm_Pastas::mostraAba(const QString& legenda, bool on)
{
    for (int i = 0; i < pgcPastas->count(); ++i) {
        if (LegendaAba(pgcPastas, i) != legenda) continue;
        QWidget* p = pgcPastas->widget(i);
        // A tab a component rule hid stays hidden.
        if (on && ui_common::tagDe(p) == ui_common::TagAbaOculta) return;
        pgcPastas->setTabVisible(i, on);
        return;
    }
}

void TForm_Pastas::habilita(QWidget* w, bool on)
{
    if (!w || (on && marcadoPorRegraPasta(w))) return;
    w->setEnabled(on);
}

void TForm_Pastas::mostra(QWidget* w, bool on)
{
    if (!w || (on && marcadoPorRegraPasta(w))) return;
    w->setVisible(on);
}
// ------------------------------------------------------------------------ customer layout

void TForm_Pastas::AjusteClientes()
{
    core::TDatam_Ger& dm = core::datamGer();
    const QString perfil = dm.instalacao();
    const bool tributos = TemDiferenca(perfil, DiferencaPasta::ValorCorrigidoTributos);
    const bool botaoSempre = TemDiferenca(perfil, DiferencaPasta::ValorCorrigidoBotaoSempre);
    AplicaAjusteClientes(this, perfil);
    // Physical-folder labels of several folders chosen in the tree.
    if (TemDiferenca(perfil, DiferencaPasta::ArvoreSelecaoMultipla))
        m_arvore->view()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The search from the lawyer's own cost sector.
    if (TemDiferenca(perfil, DiferencaPasta::PesquisaSetorDoAdvogado))
        m_pagina->defineSetorCusto(SetorDoAdvogado(core::database(), core::session().lawyerCode));
    // The movement's time-sheet column.
    if (auto* grade = findChild<ui_common::Grid*>(s("cxGridMovimentacaoDBTableView"))) {
        const int ficha = grade->columnByField(s("Ficha"));
        if (ficha >= 0)
            grade->setColumnVisible(ficha, TemDiferenca(perfil, DiferencaPasta::MovimentacaoColunaFicha) ||
                                               dm.LeParametroLogico(s("MostraFTMovimentacaoPasta")));
    }
    // The objects' corrected value: a tax value in some installations; its
    // refresh button is left out where the objects correct themselves.
    auto* botao = findChild<QPushButton*>(s("btnValorTributos"));
    auto* caixa = findChild<QLineEdit*>(s("edtValorTributos"));
    if (botao && caixa) {
        const bool visivel = tributos || dm.LeParametroLogico(s("UsaValorCorrigidoTributos"));
        botao->setText(tributos ? s("Valor corrigido (tributos)") : s("Valor corrigido (objetos)"));
        caixa->setToolTip(botao->text());
        mostra(caixa, visivel);
        mostra(botao, visivel && (botaoSempre || !dm.LeParametroLogico(s("CorrecaoAutomaticaObj"))));
    }
}
} // namespace lavrix::folders
