#pragma once
// Two child lists of the lawyer screen, added to its tabs: "Tribunal x
// Acesso ( peças )" (the lawyer's logins to the courts that deliver case
// documents; the password is kept in the scrambled form the court robots
// read and never shown in the grid) and "Contratação Providências" (an outside
// correspondent's prices per service type, city and state), both following
// the current lawyer.
#include "platform/dataset/recordset.h"

#include <QObject>

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::registries {

class TForm_Advogado;

class AbasTribunalProvidencia : public QObject {
    Q_OBJECT
public:
    // Adds both tabs to the lawyer screen (its child).
    explicit AbasTribunalProvidencia(TForm_Advogado* tela);

    // Court credentials.
    void insereCredencial();
    void editaCredencial();
    bool gravaCredencial();
    void cancelaCredencial();
    void apagaCredencial();
    // "Mostrar \ Ocultar senha": the first click shows the stored password in
    // the field (access "D7", audited), the second masks and blanks it again.
    void mostraSenha();
    // Correspondent prices.
    void insereProvidencia();
    bool gravaProvidencia();
    void apagaProvidencia();
    void copiaProvidencia();
    // Both lists follow the current lawyer.
    void advogadoMudou();

    db::RecordSet* qrySenhas;
    db::RecordSet* qryProvidencias;
    db::RecordSet* qryCapitais;
    QWidget* tsTribunal;
    QWidget* tsProvidencias;
    ui_common::Grid* gridSenhas;
    ui_common::Grid* gridProvidencias;
    QComboBox* cbTribunal;
    QLineEdit* edtUsuarioTribunal;
    QLineEdit* edtSenhaTribunal;
    QLineEdit* edtUFProvidencia;
    QComboBox* cbComarcaProvidencia;

private:
    void estadoSenhasMudou();
    void ocultaSenha();
    void estadoProvidenciasMudou();
    void filtraCapitais();
    QString advogadoAtual() const;

    TForm_Advogado* m_tela;
    bool m_outrosEmails = false;
    bool m_senhaVisivel = false;
};

} // namespace lavrix::registries
