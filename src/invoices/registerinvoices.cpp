/*
 * Ties the core service interfaces to this module's functions and registers its screens by name.
 * The adapter classes keep no state: each method fetches the program's connection, adds the shared
 * engine from motorNFSe() where the city hall may be contacted, and forwards the call.
 * registerInvoices installs one object per interface together with the engine, so it has to run
 * before a service or screen of this module is asked for.
 */
#include "invoices/registerinvoices.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/services/documentosnfse.h"
#include "core/services/impressaonfse.h"
#include "core/services/notafiscalcpr.h"
#include "core/services/provedornfse.h"
#include "core/services/transmissaonfse.h"
#include "core/session.h"
#include "invoices/data/consultasnfse.h"
#include "invoices/nfse/cancelanfse.h"
#include "invoices/nfse/consultalotenfse.h"
#include "invoices/nfse/consultanfse.h"
#include "invoices/nfse/documentoxmlnfse.h"
#include "invoices/nfse/emailnfse.h"
#include "invoices/nfse/envialotenfse.h"
#include "invoices/nfse/nfseengine.h"
#include "invoices/nfse/recuperacaoxmlnfse.h"
#include "invoices/reports/impressaonfse.h"
#include "invoices/screens/tform_inscpr.h"
#include "invoices/screens/tform_notaf.h"
#include "invoices/screens/tfrm_nfse_cambio.h"
#include "invoices/screens/tfrm_nfse_gerar.h"
#include "ui_common/screenregistry.h"

#include <memory>

namespace lavrix::invoices {

namespace {
// The NFS-e provider of a municipality, on the program's connection.
class ProvedorNFSeNotas : public core::ProvedorNFSe {
public:
    QString RetornaProvedorNFSe(const QString& codigoMunicipio) override
    {
        // The invoices:: prefix is needed here and in the methods below: inside the class the bare
        // name would find the member itself, which hides the function of the same name. The
        // parameter is looked up at each call, not kept in the adapter.
        return invoices::RetornaProvedorNFSe(core::database(), codigoMunicipio,
                                             core::datamGer().LeParametroLogico(QStringLiteral("NFSeNovaLima204")));
    }
};

// The NFS-e print, on the program's connection.
class ImpressaoNFSeNotas : public core::ImpressaoNFSe {
public:
    QString ImprimeNFSe(const QStringList& notas, bool enderecoCobranca, const QString& arquivoPdf) override
    {
        // The billing address choice matters only when the print goes by city; the print by unit,
        // chosen there by a parameter, does not receive it.
        return invoices::ImprimeNFSe(core::database(), notas, enderecoCobranca, arquivoPdf);
    }
    QString ImprimeNFSePorUnidade(const QStringList& notas, const QString& arquivoPdf, const QString& ordem, int saida) override
    {
        // The interface carries a plain int: 1 opens the PDF, 2 previews it, and other values,
        // such as 0 or 7, mean the file.
        const SaidaNFSe s = saida == 1 ? SaidaNFSe::PdfAberto : saida == 2 ? SaidaNFSe::Visualizacao : SaidaNFSe::Arquivo;
        return invoices::ImprimeNFSePorUnidade(core::database(), notas, arquivoPdf, ordem, s);
    }
};

// A receivable's issued invoice, on the program's connection.
class NotaFiscalCPRNotas : public core::NotaFiscalCPR {
public:
    bool CPREmNotaFiscalAtiva(qint64 cprIdent) override
    {
        // The connection is fetched at the time of the call, so the adapter can be created before
        // it is used.
        return invoices::CPREmNotaFiscalAtiva(core::database(), cprIdent);
    }
};

// The returned NFS-e documents, on the program's connection and engine.
class DocumentosNFSeNotas : public core::DocumentosNFSe {
public:
    bool GravaXMLNFSe(const QString& nota, const QString& numeroNFSe, const QByteArray& xml, const QString& codVerificacao,
                      const QString& provedor, const QString& competencia, const QString& dataEmissao) override
    {
        // Filled field by field because the arguments come in another order than in
        // GravacaoComNFSe, and with so many texts of one type a swap would compile unnoticed. The
        // returned values are not set on this path. GravacaoComNFSe writes the dates as
        // "dd/MM/yyyy hh:mm:ss" for the issue and "dd/MM/yyyy" for the competence, which is the
        // form to match here.
        GravacaoXMLNFSe g;
        g.nota = nota;
        g.numeroNFSe = numeroNFSe;
        g.xml = xml;
        g.codVerificacao = codVerificacao;
        g.provedor = provedor;
        g.competencia = competencia;
        g.dataEmissao = dataEmissao;
        return invoices::GravaXMLNFSe(core::database(), g);
    }
    bool RecuperaXMLNFSe(const QString& nota, bool silencioso) override
    {
        // A consultation sets the shared engine up for that note's unit or city and leaves it so;
        // later code must not count on an earlier configuration.
        return invoices::RecuperaXMLNFSe(core::database(), motorNFSe(), nota, silencioso);
    }
    bool VisualizaXMLNFSe(const QString& nota, const QString& numeroNFSe, QPlainTextEdit* vista, bool silencioso) override
    {
        // The view is only passed through; the adapter keeps no pointer to it.
        return invoices::VisualizaXMLNFSe(core::database(), nota, numeroNFSe, vista, silencioso);
    }
    void ExportaXMLNFSe(const QString& nota, const QString& numeroNFSe, bool comPdf, bool silencioso, const QString& pasta) override
    {
        invoices::ExportaXMLNFSe(core::database(), nota, numeroNFSe, comPdf, silencioso, pasta);
    }
    bool GeraAnexosNFSe(const QString& nota, const QString& numeroNFSe, QStringList& anexos, bool porUnidade) override
    {
        return invoices::GeraAnexosNFSe(core::database(), nota, numeroNFSe, anexos, porUnidade);
    }
    void EnviaEmailNFSeOutlook(const QStringList& notas) override { invoices::EnviaEmailNFSeOutlook(core::database(), notas); }
    int GravaRetornoXMLNFSe(const QString& cidade, const QString& arquivo) override
    {
        return invoices::GravaRetornoXMLNFSe(core::database(), cidade, arquivo);
    }
};

// The exchanges with the city hall, on the program's connection and engine.
class TransmissaoNFSeNotas : public core::TransmissaoNFSe {
public:
    bool EnviaLoteNFSe(const QStringList& notas, QProgressBar* progresso, bool homologacao, int tamanhoLote) override
    {
        // Sending, consulting and cancelling share the one engine, and with it its configuration
        // and process state.
        return invoices::EnviaLoteNFSe(core::database(), motorNFSe(), notas, progresso, homologacao, tamanhoLote);
    }
    bool ConsultaLotesPendentesNFSe(const QList<qint64>& codigosLote) override
    {
        // Pending lots are named by their record codes, which need no unit beside them.
        return invoices::ConsultaLotesPendentesNFSe(core::database(), motorNFSe(), codigosLote);
    }
    bool ConsultaLoteNFSe(const QString& numeroLote, const QString& unidade, bool silencioso, bool qualquerSituacao) override
    {
        // Lot numbers are drawn per unit, so the number alone does not name a lot and the unit
        // goes with it.
        return invoices::ConsultaLoteNFSe(core::database(), motorNFSe(), numeroLote, unidade, silencioso, qualquerSituacao);
    }
    bool ConsultaNFSe(const QStringList& notas, bool silencioso) override
    {
        return invoices::ConsultaNFSe(core::database(), motorNFSe(), notas, silencioso);
    }
    bool CancelaNFSe(const QStringList& notas, const QString& motivo, bool silencioso) override
    {
        // The empty braces fill an argument that the core interface does not offer with its
        // default value.
        return invoices::CancelaNFSe(core::database(), motorNFSe(), notas, motivo, {}, silencioso);
    }
};
} // namespace

// The invoice screens and the NFS-e engine register here as they come.
void registerInvoices()
{
    // The explicit template argument files each object under its interface and not under its
    // concrete class, which is the type it is looked up by.
    core::installService<core::ProvedorNFSe>(std::make_shared<ProvedorNFSeNotas>());
    core::installService<core::ImpressaoNFSe>(std::make_shared<ImpressaoNFSeNotas>());
    core::installService<core::DocumentosNFSe>(std::make_shared<DocumentosNFSeNotas>());
    // The adapters call motorNFSe() only when one of their methods runs, so the engine can be
    // installed after them.
    core::installService<core::TransmissaoNFSe>(std::make_shared<TransmissaoNFSeNotas>());
    core::installService<core::NotaFiscalCPR>(std::make_shared<NotaFiscalCPRNotas>());
    // The NFS-e engine, one for the program's run (motorNFSe()).
    core::installService<NfseEngine>(std::make_shared<NfseEngine>());
    // The function given here runs when the screen is opened, not at registration. This screen
    // needs inicia() as a second step after its constructor, before it is handed back.
    ui_common::registerScreen(QStringLiteral("TForm_Notaf"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        auto* tela = new TForm_Notaf(pai);
        tela->inicia();
        return tela;
    });
    // The invoice generation and its exchange screen; their openers reach
    // them through ui_common/telagerarnfse.h.
    ui_common::registerScreen(QStringLiteral("TFrm_NFSe_Gerar"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        // The request is left unnamed and unused, so nothing an opener puts in it reaches the
        // screen; the same holds for the other screens here.
        return new TFrm_NFSe_Gerar(pai);
    });
    ui_common::registerScreen(QStringLiteral("TForm_InsCPR"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TForm_InsCPR(pai);
    });
    ui_common::registerScreen(QStringLiteral("TFrm_NFSe_Cambio"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TFrm_NFSe_Cambio(pai);
    });
}

} // namespace lavrix::invoices
