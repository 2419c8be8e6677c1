#pragma once
// The bank and cash account registry "Bancos": search, insert, change,
// rename and delete accounts, their slip and supplier-payment set-up, a
// test slip and the account listing.
#include "payables/rules/regrasbanco.h"
#include "registries/screens/coderegistryscreen.h"

class QPlainTextEdit;

namespace lavrix::payables {

class PainelBoletoBanco;
class PainelDadosBanco;
class PainelPesquisaBancos;

class TForm_Ban : public registries::CodeRegistryScreen {
    Q_OBJECT
public:
    explicit TForm_Ban(QWidget* parent = nullptr);
    // Shows the search page (the list is open from the start).
    void inicia();

    PainelPesquisaBancos* pesquisaBancos = nullptr;
    PainelDadosBanco* dadosBanco = nullptr;
    PainelBoletoBanco* boletoBanco = nullptr;
    QWidget* tsBoleto;
    QWidget* tsCapas;
    QPlainTextEdit* memInfoCapa;
    QPushButton* btnGED;

    void pesquisa() override;
    void insere() override;
    bool grava() override;
    void apaga() override;
    void ok() override;
    // The owner choice follows the current row (several currencies only).
    void DBRadioClick();
    // The group check of the code being edited.
    bool ConsisteGrupo(const QString& codigo);

protected:
    void estadoMudou() override;
    void imprime() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ligaControles();
    void mostraLinhaAtual();
    void saidaDoCodigo();
    void escolhePasta(const QString& campo, const QString& titulo);
    void testaBoleto();
    void defineCampo(const QString& campo, const QVariant& valor);
    DadosBoletoBanco dadosBoleto() const;

    AjusteBancos m_ajuste;
    bool m_comMoedas = false;
    bool m_trocaCodigo = false;
    bool m_mostrando = false;
    DadosBoletoBanco m_antes;
};

} // namespace lavrix::payables
