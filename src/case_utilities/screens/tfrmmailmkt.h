#pragma once
// "E-mail Marketing": the consolidated list of marketing addresses
// (Rirod_Email_Mark) on the registry base window, filled from the
// registries' view and from the user's mailboxes (sent items, inbox or any
// mailbox under a mail folder), each row active or inactive.
#include "case_utilities/rules/emailmarketing.h"
#include "ui_common/cadastro/tfrmcadastropadrao.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace lavrix::case_utilities {

class TfrmMailMkt : public ui_common::TfrmCadastroPadraoCx {
    Q_OBJECT
public:
    explicit TfrmMailMkt(QWidget* parent = nullptr);

    void btnProcuraClick() override;
    void btnGravarClick() override;

    void btnAtivarClick();          // "Ativar/Desativar"
    void btnInserirSistemaClick();  // "Inserir emails do sistema"
    void btnEnviadosClick();        // "Inserir Itens Enviados"
    void btnEntradaClick();         // "Inserir Cx. Entrada"
    void btnOutrosClick();          // "Inserir Outros": the tree of a mail folder's mailboxes
    void btnInserirPastaClick();    // "Inserir": the mailbox chosen in the tree
    void btnApagaTodosClick();      // "Apagar todos os dados" (hidden)
    const QString& dono() const { return m_dono; }

    QPushButton* btnAtivar;
    QPushButton* btnInserirSistema;
    QPushButton* btnEnviados;
    QPushButton* btnEntrada;
    QPushButton* btnOutros;
    QPushButton* btnInserirPasta;
    QPushButton* btnApagaTodos;
    QCheckBox* ckde;
    QTreeWidget* tvPastas;
    QProgressBar* pbProgresso;
    QComboBox* cbTipo;

private:
    void montaDados();
    void montaBotoes();
    // The remembered mailbox of that kind, or the one the user picks now
    // (then remembered); empty when the user gave up.
    QString caixaLembrada(const QString& chave, const QString& titulo);
    void colhe(const QString& caixa, ModoColheita modo);
    bool m_pesquisaAposGravar = true;
    QString m_dono;
};

} // namespace lavrix::case_utilities
