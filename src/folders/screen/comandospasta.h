#pragma once
// Commands of the folder screen that hand the current folder (or the search
// result) to other parts of the system: the synchronisation panel with the
// resending of the folder's rows, the folder's file field, the document
// viewer, the external document program for the folder and for the current
// movement, the folder report "R" and the folder summary "P". The reports
// and the viewer are opened by name; their entries:
//   TRel_Proc                  "relatorioPastas(<codes separated by ;>)": the
//                              codes in the result's order, run as soon as shown;
//   TfrmRelatorios             "resumoPasta(<folder>)": caption "Resumo da
//                              Pasta", empty title, summary mode, the folder in
//                              its folder field, "Imprimir" pressed (the screen
//                              is freed afterwards);
//   TFrm_GED_Visualiza_Arquivo "inicia(Pastas,'<folder>')" (apostrophes doubled).
#include "platform/db/database.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace lavrix::folders {

class TForm_Pastas;

// What the synchronisation panel shows for a folder.
struct InfoSincronizacao {
    bool visivel = false; // only with a synchronisation key
    QString servidor;     // destination server
    QString numero;       // the folder's key on the other server
    QString situacao;
};
// Filled only when the key holds ":::" (the folder came from or went to
// another server); the last synchronisation time (from 01/01/1980 on) joins
// the state text.
InfoSincronizacao LeInfoSincronizacao(const QString& chave, const QVariant& idPasta, const QString& pasta,
                                      const QDateTime& ultimaSincronia);

// Whether a folder with this synchronisation key may be deleted: always
// without a key; otherwise only when no active configuration that keeps the
// destination's rows (Status 1, exclui_reg_servidor_dest 0) matches the key
// by its client address or by one of this installation's servers.
bool PodeExcluirPastaSync(db::Database& db, const QString& chave);
// The folder delete's synchronisation guard.
void RegistraExclusaoPastaSync();

// Marks the folder's rows as changed (DtHoraAtualizacaoReg now) so the
// synchronisation sends them again: the folder, its lawsuits, objects,
// movements and deadlines, in one transaction. Throws on failure (nothing
// marked then).
void ReenviaInformacoesSync(db::Database& db, const QString& pasta);

class ComandosPasta : public QObject {
    Q_OBJECT
public:
    ComandosPasta(TForm_Pastas& tela, QObject* parent = nullptr);

    // Fills the synchronisation panel for the current folder (hidden without key).
    void AtualizaInfoSincronizacao();

private:
    void montaBarra(QWidget* pagina);
    void montaDocumentos(QWidget* pagina);
    void montaMovimentacao(QWidget* pagina);
    void btnRelatorioPastasClick();
    void btnResumoPastaClick();
    void btnInfoSincronizacaoClick();
    void btnReenviarSyncClick();
    void btnVisualizaGedClick();
    void btnProcurarArquivoClick();
    void btnIntegracaoGedPastaClick();
    void btnIntegracaoGedMovClick();
    QString comando(const char* coluna) const;

    TForm_Pastas& m_tela;
    QWidget* pnlSincronizacao = nullptr;
    QLabel* lblServidorSync = nullptr;
    QLabel* lblChaveGeradaSync = nullptr;
    QLabel* lblStatusSync = nullptr;
    QLineEdit* edtDocumentoPasta = nullptr;
};

} // namespace lavrix::folders
