#pragma once
// The general settings of the monitoring robot: the tab "Informações da
// Integração" (administrators' e-mail, the informative e-mail, the filter
// date, the service accounts of both server kinds, the hidden intimations
// group) and the always hidden tab "Integração Snap" (robot paths, time-out,
// robot account, "Servidor Vigilo"). It shows and hands over values; the
// window saves them.
#include "monitoring/record/configuracaopluvo.h"
#include "monitoring/rules/gravacaoconfiguracao.h"

#include <QWidget>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace lavrix::monitoring {

class PainelConfiguracaoPluvo : public QWidget {
    Q_OBJECT
public:
    explicit PainelConfiguracaoPluvo(QWidget* parent = nullptr);

    // The page of the tab "Integração Snap" (the window adds it).
    QWidget* paginaSnap() const { return m_snap; }
    QGroupBox* grupoIntimacoes() const { return m_intimacoes; }

    // Shows a stored row (nullopt: the defaults of a new configuration).
    // Password edits stay blank: a blank edit keeps the stored password.
    void carrega(const std::optional<ConfiguracaoPluvo>& c);
    EntradaConfiguracao entrada() const;
    // The intimations host after the save's check added its "/".
    void defineHostIntimacoes(const QString& host);
    // The first informative hour that is not a valid time, or nullptr; the
    // save refuses it as leaving the edit does.
    QLineEdit* horaInvalida() const;

signals:
    void configurarDistribuicao();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void montaSnap();
    void Cb_ServidorChange(int indice);
    void SB_SelecionaClick();
    void Le_Dir_PluvoRobotExit();
    void SB_Info_VigiloClick();

    QWidget* m_snap = nullptr;
    QGroupBox* m_intimacoes = nullptr;
    QLineEdit *Le_Dir_PluvoRobot, *Le_Dir_PluvoRobot_Servidor, *Le_webservice_Pluvo, *Le_nome_exec_Pluvo, *Le_timeout_Pluvo;
    QLineEdit *Le_usuario_Pluvo, *Le_senha_Pluvo, *Le_email_adm, *Msk_data_filtro;
    QLineEdit *Le_usu_kurier_andamento, *Le_sen_kurier_andamento, *Le_usu_kurier_publicacoes, *Le_usu_kurier_distribuicao;
    QLineEdit *Le_usu_bot, *Le_sen_bot, *Le_usu_peca_bot, *Le_sen_peca_bot, *Le_usu_dist_bot, *Le_sen_dist_bot;
    QLineEdit *Msk_Hora1, *Msk_Hora2, *Msk_Hora3;
    QLineEdit *Le_usuario_ws_intimacoes, *Le_senha_ws_intimacoes, *Le_host_ws_intimacoes;
    QCheckBox* Chq_Resposavel_RecebeEmail;
    QButtonGroup* Rgd_Email_Responsavel;
    QList<QCheckBox*> m_mostra;
    QComboBox* Cb_Servidor;
    QStackedWidget* m_servidores;
};

} // namespace lavrix::monitoring
