#pragma once
// The tab "Configuração" of the Pirel configuration: the defaults row of the
// folders the integration creates, its pickers and clear buttons, and the
// web-service credentials. The row is either browsed, being inserted (the
// table was empty) or being edited; the first picker or clear button starts
// the edit.
#include "integrations/data/configpireldados.h"
#include "integrations/rules/configuracaopirel.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lavrix::integrations {

class PainelConfigPirel : public QWidget {
    Q_OBJECT
public:
    explicit PainelConfigPirel(QWidget* parent = nullptr);

    enum class Estado { Navegando, Inserindo, Editando };
    // Opens the lists and the row (the password box stays empty).
    void carrega(db::Database& db);
    Estado estado() const { return m_estado; }
    // The row as the screen holds it.
    ConfigPirel coleta() const;
    QString senhaDigitada() const;
    // Posts a pending insertion or edit (the row is written as it stands).
    void posta(db::Database& db);
    // After a save: browsing again, the password box empty.
    void gravado();

    // The situation the pickers follow (tests set it).
    void defineSituacao(const SituacaoPirel& s) { m_situacao = s; }

private:
    void entraEdicao();
    void escolheCliente();
    void escolheSetor();
    void escolheConta();
    void escolheContrato();
    void escolheCodMov();
    void limpa(QComboBox* c);
    void mostra(const ConfigPirel& c);

    Estado m_estado = Estado::Navegando;
    bool m_temLinha = false;
    SituacaoPirel m_situacao;
    ConfigPirel m_lida;

    QLineEdit* dbCliente = nullptr;
    QLabel* lblNomeCliente = nullptr;
    QLineEdit* dbSetor = nullptr;
    QLabel* lblDescricaoSetor = nullptr;
    QLineEdit* dbContaIdentificadora = nullptr;
    QLineEdit* dbContrato = nullptr;
    QLineEdit* dbCodMov = nullptr;
    QComboBox* cbTipoProjeto = nullptr;
    QComboBox* cbFaseProjeto = nullptr;
    QComboBox* cbRito = nullptr;
    QComboBox* cbEsfera = nullptr;
    QComboBox* cbUnidade = nullptr;
    QComboBox* cbStatusCliente = nullptr;
    QComboBox* cbResponsavel = nullptr;
    QComboBox* cbStatusWorkflow = nullptr;
    QLineEdit* edtUsuarioWs = nullptr;
    QLineEdit* edtSenha = nullptr;
    QLineEdit* edtCodigoCompanhia = nullptr;
    QLineEdit* edtUpdateReceived = nullptr;
};

} // namespace lavrix::integrations
