#pragma once
// The configuration window of the monitoring robot ("Configuração Vigilo").
// The menu window hides tabs before showing it; what stays visible chooses
// the mode: the general settings with their distribution targets, the
// movement keyword rules, or the court acronyms.
#include "monitoring/record/configuracaopluvo.h"
#include "monitoring/rules/autenticacaovigilo.h"
#include "monitoring/rules/operacoesintimacoes.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QPushButton;
class QTabWidget;

namespace lavrix::monitoring {

class PainelAcessoTribunal;
class PainelAgendaIntimacoes;
class PainelAlvosDistribuicao;
class PainelLoginsIntimacao;
class PainelConfiguracaoPluvo;
class PainelPalavrasChave;
class PainelSiglasTribunal;

class TFrm_Configura_Pluvo : public QDialog {
    Q_OBJECT
public:
    enum class Aba { Configuracao, Movimentacao, Tribunal };
    enum class Modo { Geral, Movimentacao, Tribunal };

    explicit TFrm_Configura_Pluvo(QWidget* parent = nullptr);

    void ocultaAba(Aba aba);
    Modo modo() const { return m_modo; }

    void CarregaConfig();
    // The "Salvar" button.
    void Btn_SalvarConfigClick();
    void Btn_ExcluirConfigClick();
    bool Autenticar();
    void GetTribunaisPecasTessar();

    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void PageControl2Change(int indice);
    void Btn_Configurar_DistribuicaoClick();
    ContaIntimacoes contaIntimacoes() const;
    bool abaVisivel(QTabWidget* abas, const QString& nome) const;
    void mostraAba(QTabWidget* abas, const QString& nome, bool visivel);

    Modo m_modo = Modo::Geral;
    bool m_aberta = false;
    AutenticacaoVigilo m_autenticacao;
    std::optional<ConfiguracaoPluvo> m_carregada; // the watched fields' values at load
    QTabWidget* PageControl1;
    QTabWidget* PageControl2;
    PainelConfiguracaoPluvo* m_configuracao;
    PainelAlvosDistribuicao* m_alvos;
    PainelPalavrasChave* m_palavras;
    PainelSiglasTribunal* m_siglas;
    PainelAcessoTribunal* m_acesso;
    PainelLoginsIntimacao* m_intimacoes;
    PainelAgendaIntimacoes* m_agenda;
    QComboBox* Cb_Tribunal_Senha;
    QComboBox* cbx_IntimacoesTribunalIntimacoes;
    QPushButton* Btn_SalvarConfig;
    QPushButton* Btn_ExcluirConfig;
};

} // namespace lavrix::monitoring
