// The document screen's row commands: "&Apagar" (a document deleted, or
// only this owner's links to it, after the unit, access and record checks,
// one audit row per document; the search again afterwards), the tag rows
// of "Classificação (Meta Dados)", "Segurança" and "Associar Ged's".
#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/verificacoes.h"
#include "core/services/segurancaregistro.h"
#include "core/session.h"
#include "documents/data/metadocumentoged.h"
#include "documents/rules/auditoriaged.h"
#include "documents/rules/exclusaoged.h"
#include "documents/rules/insercaoged.h"
#include "documents/rules/segurancaged.h"
#include "documents/screens/tfrm_ged_main_selecao_seg.h"
#include "documents/screens/tfrm_gedmain.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/grid.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telavinculomovimentacaoged.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QTableWidget>

namespace lavrix::documents {

namespace {
// Shared by the deletion of documents and of tag rows, which ask for the same access code.
const QString kAvisoAcessoApagarGed = QStringLiteral("Nível de segurança insuficiente para acesso a esta função.");
const QString kPerguntaApagarGed = QStringLiteral("Confirma a exclusão?");
const QString kPerguntaApagarVariosGed = QStringLiteral(" ATENÇÃO! Esta operação vai apagar vários documentos. TEM CERTEZA?");
} // namespace

// Runs the checks from the cheapest refusal to the questions, so nobody is asked to confirm what
// he may not do. The first checks look at the current row; the loop then checks each selected row
// on its own.
void TFrm_gedmain::btnApagarClick()
{
    if (!qryPadrao->isActive() || qryPadrao->recordCount() == 0) return;
    // 1.
    if (!ValidaGEDSincronia(valorAtual(QStringLiteral("chaveSync")), valorAtual(QStringLiteral("Arq_usuario")),
                            valorAtual(QStringLiteral("Arq_Status")), core::session().userCode,
                            core::acessoPermitido(QString::fromLatin1(core::access::GedSincronia), false)))
        return;
    // 2.
    const QString unidade = valorAtual(QStringLiteral("Unidade"));
    // A document without a unit belongs to none and skips the unit check.
    if (!unidade.isEmpty() && !core::VerificaUnidadeUsuario(unidade)) return;
    // 3.
    if (!core::acessoPermitido(QString::fromLatin1(core::access::GedApagarDocumento), false)) {
        ui::warning(kAvisoAcessoApagarGed);
        return;
    }
    // 4.
    if (!core::Confirma(kPerguntaApagarGed)) return;
    QList<int> linhas = linhasSelecionadas();
    const bool varias = linhas.size() > 1;
    if (varias && !core::Confirma(kPerguntaApagarVariosGed)) return;
    // With no selection or a single selected row, the current row is the one deleted, which is
    // also the row the checks above were made on.
    if (!varias) linhas = {qryPadrao->row()};
    // The owner the screen was opened for goes along with each deletion, so the rule can choose
    // between the document and only this owner's links.
    const DonoExclusaoGed dono{m_dono.tabela, m_dono.codigo};
    // 5 and 6: each row checked, deleted and audited; a refused row stops,
    // the rows before it stay deleted.
    for (int linha : std::as_const(linhas)) {
        // Rows are addressed by their position in the list, so the search must not run again
        // inside the loop while rows remain; it would shift the positions.
        const int id = valorLinha(linha, QStringLiteral("ID_doc")).toInt();
        if (id <= 0) continue;
        // Leaves the loop but still reaches the search below, so rows already deleted disappear
        // from the list.
        if (core::PodeMovimentarGED(QString::number(id), valorLinha(linha, QStringLiteral("Codigo_OR")), true) == core::EdicaoNegada)
            break;
        const QString nick = valorLinha(linha, QStringLiteral("Arq_nick"));
        const int versao = valorLinha(linha, QStringLiteral("Arq_Versao")).toInt();
        const DesfechoExclusaoGed r = ApagaDocumentoOuVinculo(core::database(), id, dono);
        if (r.tipo == ExclusaoGed::Recusada) {
            ui::warning(r.aviso);
            // The method returns here, so the search is repeated on this path too. Clearing the
            // selection keeps the old positions from marking other documents.
            btnProcuraClick();
            if (QItemSelectionModel* s = gridGed->view()->selectionModel()) s->clearSelection();
            return;
        }
        // Written after the deletion went through, so a refused document leaves no audit row.
        SegurancaGed(QStringLiteral("Apagar"), id, nick, versao);
    }
    // 7.
    btnProcuraClick();
}

} // namespace lavrix::documents

namespace lavrix::documents {

namespace {
const QString kPerguntaApagarMetaGed = QStringLiteral(" Deseja apagar este Meta Dado deste documento?");
} // namespace

void TFrm_gedmain::btnInserirMetaClick()
{
    const int id = valorAtual(QStringLiteral("ID_doc")).toInt();
    if (id <= 0) return;
    // Audited before the tag is chosen, so a cancelled choice is recorded as well.
    SegurancaGed(QStringLiteral("Meta_Inserir"), id, valorAtual(QStringLiteral("Arq_nick")), valorAtual(QStringLiteral("Arq_Versao")).toInt());
    const int meta = EscolheMetaDocumento ? EscolheMetaDocumento() : escolheMeta();
    if (meta <= 0) return;
    try {
        InsereMetaDocumentoGed(core::database(), id, meta);
    } catch (const std::exception& e) {
        // The error is shown and the method goes on, so the tag list below is refreshed from the
        // store in either case.
        ui::reportException(this, e);
    }
    // Put back to its starting value before atualizaDetalhes, as after each change of tags: the
    // document is the same, but its details are not.
    m_detalheDe = -1;
    atualizaDetalhes();
}

void TFrm_gedmain::btnEditarMetaClick()
{
    const int id = valorAtual(QStringLiteral("ID_doc")).toInt();
    // With no current row currentRow is -1 and the first row is taken; in an empty table item is
    // then null and the next line returns.
    const QTableWidgetItem* item = grdMetas->item(qMax(0, grdMetas->currentRow()), 0);
    if (id <= 0 || !item) return;
    SegurancaGed(QStringLiteral("Meta_editar"), id, valorAtual(QStringLiteral("Arq_nick")), valorAtual(QStringLiteral("Arq_Versao")).toInt());
    const int meta = EscolheMetaDocumento ? EscolheMetaDocumento() : escolheMeta();
    if (meta <= 0) return;
    try {
        // The first cell's UserRole data identifies the tag row to change, while meta is the tag
        // it receives.
        AtualizaMetaDocumentoGed(core::database(), item->data(Qt::UserRole).toInt(), id, meta);
    } catch (const std::exception& e) {
        ui::reportException(this, e);
    }
    m_detalheDe = -1;
    atualizaDetalhes();
}

// Removes one tag row from the document. It asks for the same unit and access rights as deleting
// the document itself.
void TFrm_gedmain::btnApagarMetaClick()
{
    const int id = valorAtual(QStringLiteral("ID_doc")).toInt();
    const QTableWidgetItem* item = grdMetas->item(qMax(0, grdMetas->currentRow()), 0);
    if (id <= 0 || !item) return;
    const QString unidade = valorAtual(QStringLiteral("Unidade"));
    if (!unidade.isEmpty() && !core::VerificaUnidadeUsuario(unidade)) return;
    if (!core::acessoPermitido(QString::fromLatin1(core::access::GedApagarDocumento), false)) {
        ui::warning(kAvisoAcessoApagarGed);
        return;
    }
    if (!core::Confirma(kPerguntaApagarMetaGed)) return;
    SegurancaGed(QStringLiteral("Meta_Apagar"), id, valorAtual(QStringLiteral("Arq_nick")), valorAtual(QStringLiteral("Arq_Versao")).toInt());
    ApagaMetaDocumentoGed(core::database(), item->data(Qt::UserRole).toInt());
    m_detalheDe = -1;
    atualizaDetalhes();
}

} // namespace lavrix::documents

namespace lavrix::documents {

namespace {
const QString kAvisoAcessoSegurancaGed = QStringLiteral("Nível de segurança insuficiente para acesso a esta função.");
} // namespace

void TFrm_gedmain::btnSegurancaClick()
{
    if (!qryPadrao->isActive()) return;
    if (!core::acessoPermitido(QString::fromLatin1(core::access::GedSegurancaRegistro), false)) {
        ui::warning(kAvisoAcessoSegurancaGed);
        return;
    }
    // Both parts count: rows must exist and at least one must be selected. The name and id passed
    // below are those of the current row, even when several are selected.
    const bool comSelecao = qryPadrao->recordCount() > 0 && !linhasSelecionadas().isEmpty();
    const SelecaoSegurancaGed s = SelecaoInicialSegurancaGed(m_dono.tabela, m_dono.codigo, comSelecao, valorAtual(QStringLiteral("Nome")),
                                                             valorAtual(QStringLiteral("ID_doc")).toInt());
    // The dialog lives only until this method returns, so a replacement in MostraSelecaoSeguranca
    // must be done with it before it returns.
    TFrm_Ged_Main_Selecao_Seg dialogo(s, this);
    if (MostraSelecaoSeguranca) MostraSelecaoSeguranca(dialogo);
    else dialogo.exec();
}

} // namespace lavrix::documents

namespace lavrix::documents {

namespace {
const QString kAvisoAssociarSemPastaGed = QStringLiteral("Este registro não é referente a uma pasta !");
} // namespace

void TFrm_gedmain::btnAssociarGedsClick()
{
    if (!qryPadrao->isActive() || qryPadrao->recordCount() == 0) return;
    // The owner is taken from the row and not from the screen, because a search can list documents
    // of different owner kinds.
    if (valorAtual(QStringLiteral("Tabela_OR")) != QLatin1String("Pastas")) {
        ui::warning(kAvisoAssociarSemPastaGed);
        return;
    }
    ui_common::TelaVinculoMovimentacaoGed* tela = nullptr;
    // The screen shows itself (maximised, not modal).
    if (ui_common::createScreenWith(QStringLiteral("TfrmVinculo_Movimentacao_Ged"), this, tela))
        tela->Inicia(valorAtual(QStringLiteral("Codigo_OR")));
}

} // namespace lavrix::documents
