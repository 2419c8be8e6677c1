#pragma once
// A slip's e-mail: the sender texts configured per user and business unit,
// the subject and body with their placeholders filled, and the files to
// attach (the slip's PDF, its service invoice's XML and PDF, the stored
// documents of its receivables); and the mail window opened on it for the
// user to complete.
#include "bankslips/record/cedente.h"
#include "bankslips/rules/emissaoboleto.h"
#include "bankslips/rules/resultado.h"
#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QTemporaryDir;

namespace lavrix::core {
class DocumentosNFSe;
}

namespace lavrix::bankslips {

// The slip texts of the mail configuration: with a unit, the user's row of
// the unit, the user's row without unit, the all-users row of the unit and
// the all-users row without unit; without a unit only the two rows without
// unit count. The sender is the row's name or, empty, the firm's. Nothing
// found: all three empty.
struct TextosEmailBoleto {
    QString assunto;
    QString mensagem;
    QString emitente;
};
TextosEmailBoleto BuscaTextosEmailBoleto(db::Database& db, const QString& usuario, const QString& unidade,
                                         const QString& nomeFirma);

// The folder of one composition's downloaded documents (under the document
// work folder's "EnvBoleto"), removed with its last holder.
class PastaEnvioBoleto {
public:
    explicit PastaEnvioBoleto(const QString& pastaTrabalho);
    ~PastaEnvioBoleto();
    // Empty when it could not be made.
    QString caminho() const;

private:
    std::unique_ptr<QTemporaryDir> m_pasta;
};

// The slip PDF writer (GeraBoletoPDF's shape).
using GeradorPDFBoleto =
    std::function<Resultado<QString>(db::Database&, const ConfiguracaoBoleto&, const QList<int>&, bool retornaNome)>;

// The document subsystem's download of a stored version to a local file;
// true when written.
using BaixaDocumentoGED = std::function<bool(int idDoc, int versao, const QString& nick, const QString& alvo)>;

// What a composition takes from the program: the session, the firm, the
// parameters and the services installed.
struct AmbienteEmailBoleto {
    QString usuario;
    QString nomeFirma;
    Cedente empresa;             // the assignor (the firm; its address comes with the PDF)
    QString pastaPrograma;       // under which the slip folder lives
    bool gedWebService = false;  // GEDWebService: documents downloaded
    bool vinculaDocsDebite = false; // VincularGEDsDebiteNaCPR
    QString pastaTrabalhoGed;    // GED_PathWorkPlace
    BaixaDocumentoGED baixa;     // empty while the document subsystem is missing
    core::DocumentosNFSe* nfse = nullptr;
    GeradorPDFBoleto geraPdf;
    // Made at the first download; the attachments live as long as it.
    std::shared_ptr<PastaEnvioBoleto> pastaDownloads;

    // The session's, the firm's and the parameters' values, the invoices'
    // documents; the download and the slip PDF are the screens' library's
    // to add (AmbienteEmailBoletoPrograma).
    static AmbienteEmailBoleto programa();
};

// Adds the stored documents of the slips' receivables (and, with
// vinculaDocsDebite, the expense documents linked to them) and of the
// receivables of their invoices, each document once: the stored file when
// it exists, or the version downloaded into the composition's folder.
void AnexaDocumentosGEDBoleto(db::Database& db, QStringList& anexos, const QList<int>& boletos, AmbienteEmailBoleto& amb);

struct OpcoesEmailBoleto {
    bool boleto = false;      // the slip's PDF and texts
    bool nfse = false;        // the service invoice
    bool documentos = false;  // document numbers and stored documents
};
struct EmailBoleto {
    QString assunto;
    QString corpo;
    QStringList anexos;       // full paths
};
// Composes the e-mail of one slip for the unit's texts. The slip's PDF is
// made at its account (conta, when given, else the slip's own) in the
// slip's layout; an account or PDF that fails refuses the composition with
// the text to show.
Resultado<EmailBoleto> MontaEmailBoleto(db::Database& db, int boleto, const QString& unidade, const OpcoesEmailBoleto& o,
                                        AmbienteEmailBoleto& amb, const QString& conta = QString());

// The payer's mail for the user to complete: the mail window with the
// address, the subject and the attachments (slip and invoice), the body
// empty. Without the address only the warning.
void EnviaBoletoOutlook(db::Database& db, int boleto, const QString& conta, const QString& emailSacado,
                        const QString& unidade, AmbienteEmailBoleto& amb);

// The origin of the mails sent from a receivable's slip.
QString OrigemBoletoCPR();

} // namespace lavrix::bankslips
