#pragma once
// What the two dialogs that keep a folder's other parties and the other
// party's lawyers as rows share: the folder's rows with the party's name and
// taxpayer number, the party list of the folder data module, the buttons
// and their two states (browse, editing), the checks before a save and a
// delete, and the folder's memo rewritten from the rows with each save and
// delete (in the same transaction), so that listings and documents that
// read the memo show the parties the rows hold.
#include "folders/parties/telatabelapartes.h"
#include "platform/dataset/recordset.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QPushButton;
class QTableView;

namespace lavrix::folders {

class TelaPartesPasta : public QDialog, public TelaTabelaPartes {
    Q_OBJECT
public:
    // What tells the two dialogs apart.
    struct Tipo {
        QString objeto;          // objectName of the dialog
        QString titulo;          // window title
        QString tabela;          // the folder's rows
        QString colunaMemo;      // the folder's memo column that follows the rows
        QString rotuloParte;     // caption of the party id
        bool outraParte = false; // other parties: picker, taxpayer column, object check
        QString semSelecaoApagar; // warning when no grid row is selected for "Apagar"
    };

    // The party list (the folder data module's record set); nullptr shows
    // nothing to choose from.
    TelaPartesPasta(const Tipo& tipo, db::RecordSet* lista, QWidget* parent = nullptr);
    ~TelaPartesPasta() override;

    // Opens the list (when closed) and the rows of the folder.
    void prepara(const QString& pasta) override;
    QString pasta() const { return m_pasta; }

    db::RecordSet& linhas() const { return *m_linhas; }

    void btnInserirClick();
    void btnEditarClick();
    void btnGravarClick();
    void btnCancelarClick();
    void btnApagarClick();
    void btnOutraParteClick();

    void done(int r) override;

    // A party list of the folder data module by name; nullptr while the
    // module is not there.
    static db::RecordSet* listaDoModulo(const QString& nome);

    // The memo text of the folder's rows: each party's trimmed name, a blank
    // and its formatted taxpayer number when it has one, joined by ", ";
    // null when the folder has no rows.
    static QVariant textoMemo(db::Database& db, const QString& tabela, const QString& pasta);

private:
    void ajustaBotoes();
    bool semParte() const;
    void reescreveMemo(db::RecordSet& rs);

    Tipo m_tipo;
    QString m_pasta;
    db::RecordSet* m_lista;
    db::RecordSet* m_linhas;
    bool m_abriuLista = false;

    QTableView* m_grade;
    QComboBox* m_parte;
    QPushButton* m_inserir;
    QPushButton* m_editar;
    QPushButton* m_gravar;
    QPushButton* m_cancelar;
    QPushButton* m_apagar;
    QPushButton* m_seletor = nullptr;
};

// Registers TfrmOutraParte_Pasta and TfrmAdvOutraParte in the screen
// registry (entry "inicia(folder code)"; no folder code, no dialog; no entry
// when the opener asks prepara itself).
void registraTelasPartesPasta();

} // namespace lavrix::folders
