// The generation of the template screen: "Gerar Peça Padrão" with its
// question, the legal document assembled into the owner's documents, and
// the model previews "Ver Modelo Geral" and "Ver Modelo Padrão".
#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/session.h"
#include "documents/armazemged.h"
#include "documents/data/configuracaoged.h"
#include "documents/data/gravacaoged.h"
#include "documents/data/pecasdados.h"
#include "documents/rules/montagempecas.h"
#include "documents/screens/tform_gedpecas.h"
#include "documents/webservice/u_ged_ws.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "ui_common/gerenciadorpecas.h"
#include "ui_common/janelascompartilhadas.h"

#include <QFile>
#include <QFileInfo>
#include <QTabWidget>

namespace lavrix::documents {

namespace {

// The settings as they stand, with the store's copy or the web service's
// download of a stored document.
AmbienteMontagemPeca ambienteGeracaoPecas()
{
    AmbienteMontagemPeca a;
    a.pastaTrabalho = LeConfiguracaoGed().pathWorkPlace;
    a.usuario = core::session().userCode;
    a.unidade = core::session().unit;
    a.webService = LeParametrosGed().webService;
    a.opcoes = LeOpcoesGravacaoGed();
    if (a.webService)
        a.busca = [](const DocumentoPeca& d, const QString& destino) {
            return RecebeArquivoGED(d.idDoc, d.versao, d.nome, false, destino);
        };
    else
        a.busca = [](const DocumentoPeca& d, const QString& destino) {
            // A document not stored yet is the file its link names.
            if (buscaDocumentoGed().fetch(d.idDoc, d.versao, {}, destino)) return true;
            return QFileInfo(d.link).isFile() && QFile::copy(d.link, destino);
        };
    return a;
}

void recusaPlanoPeca(const PlanoPeca& p)
{
    if (p.recusaErro) ui::error(p.recusa);
    else ui::information(p.recusa);
}

} // namespace

void TForm_GedPecas::btGeraPecaPClick()
{
    pgcPecas->setCurrentWidget(tabEstrutura);
    if (!TemItemPadrao(core::database(), pecaAtual())) {
        ui::information(kAvisoSemItemPadraoPeca);
        return;
    }
    if (!ui::confirm(kPerguntaPecaPadrao, kTituloPecaPadrao, ui::PromptKind::Warning)) return;
    // In generator mode the rows are the standard items that fit the folder.
    bGerapecas(m_linhas);
}

void TForm_GedPecas::bGerapecas(const QList<LinhaEstrutura>& linhas)
{
    const int id = pecaAtual();
    if (id < 1) return;
    // The new row is a document the user saves: the saving right of the store.
    if (!core::acessoPermitido(QString::fromLatin1(core::access::GedGravar))) return;
    db::Database& db = core::database();
    const AmbienteMontagemPeca amb = ambienteGeracaoPecas();
    const PlanoPeca plano = PlanejaPeca(db, id, m_nomeNovo, amb.pastaTrabalho);
    if (!plano.ok()) {
        recusaPlanoPeca(plano);
        return;
    }
    // An existing file of that name is replaced only when the user agrees.
    if (QFileInfo::exists(plano.destino) &&
        !ui::confirm(PerguntaSobrescreverPeca(plano.destino), QStringLiteral("Prosseguir"), ui::PromptKind::Warning))
        return;
    PedidoPeca pedido;
    pedido.pastaDono = m_pastaDono;
    pedido.dono.tabela = m_tabelaDono;
    pedido.dono.codigo = m_codigoDono;
    pedido.descricao = m_nomeNovo;
    ui::MostraMensagem(kAguardeMontagemPeca, 99);
    DesfechoPeca d;
    try {
        d = MontaPeca(db, plano, linhas, pedido, amb);
    } catch (...) {
        ui::FechaMensagem(QStringLiteral("Fechando..."));
        throw;
    }
    ui::FechaMensagem(QStringLiteral("Fechando..."));
    if (!d.ok()) {
        const QString texto = MensagemFalhaPeca(d);
        if (!texto.isEmpty()) ui::error(texto);
        return;
    }
    ui::information(AvisoPecaCriada(plano.destino));
    ui_common::DefinePecaGerada(true);
    close();
}

void TForm_GedPecas::bGeramodelo(const QList<LinhaEstrutura>& linhas)
{
    const int id = pecaAtual();
    if (id < 1) return;
    db::Database& db = core::database();
    const AmbienteMontagemPeca amb = ambienteGeracaoPecas();
    const PlanoPeca plano = PlanejaModeloPeca(db, id, amb.usuario, amb.pastaTrabalho);
    if (!plano.ok()) {
        recusaPlanoPeca(plano);
        return;
    }
    PedidoPeca pedido;
    pedido.modelo = true;
    const DesfechoPeca d = MontaPeca(db, plano, linhas, pedido, amb);
    if (!d.ok()) {
        if (d.passo != PassoPeca::Busca) ui::error(kErroModeloPeca);
        else if (!d.erro.isEmpty()) ui::error(d.erro);
        return;
    }
    ui_common::ExecutaArquivo(plano.destino);
}

void TForm_GedPecas::btnVerModeloGeralClick() { bGeramodelo(m_linhas); }

void TForm_GedPecas::btnVerModeloPadraoClick()
{
    const int id = pecaAtual();
    if (id < 1) return;
    bGeramodelo(EstruturaPadrao(core::database(), id, m_pastaDono, false));
}

} // namespace lavrix::documents
