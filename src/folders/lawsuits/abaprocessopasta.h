#pragma once
// The folder's own fields on the "Processo" tab: the process status
// ("Status do Processo", which shows the header PanelPP and enables the
// folder's state and district), the header's clear buttons and corrected
// probable value, and, in installations without instance rows, the four
// legacy instance slots (panel Pprocesso) with "Copiar dados Atuais" and
// "Zerar Dados".
#include "platform/dataset/recordset.h"

#include <QObject>
#include <QString>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QWidget;

namespace lavrix::folders {

class ContextoPasta;

class AbaProcessoPasta : public QObject {
    Q_OBJECT
public:
    // Puts its panels at the top of the screen's "Processo" page.
    explicit AbaProcessoPasta(ContextoPasta& tela, QWidget* parent = nullptr);

    void DBRadioGroup1Click(const QString& valor);
    void DBRadioGroup1Exit();
    void Button11Click(); // "Copiar dados Atuais"
    void Button12Click(); // "Zerar Dados"
    void SpbBtnLimpaVaraClick();
    void btnLimpaComarcaClick();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton66Click();
    void SpeedButton76Click();
    // Shows the panels for the folder's status and the settings.
    void atualiza();

private:
    void monta(QWidget* pagina);
    // The folder into edit when needed; false when it cannot be edited.
    bool editaPasta();
    bool pastaCodificada() const;
    int slotEscolhido() const;

    ContextoPasta& m_tela;
    db::RecordSet m_tribunais, m_varas, m_capitais, m_sucesso, m_tiposVara;
    bool m_varaSeparada = false;
    QGroupBox* DBRadioGroup1 = nullptr;
    QButtonGroup* m_status = nullptr;
    QWidget* PanelPP = nullptr;
    QWidget* pnlUFComarca = nullptr;
    QWidget* Pprocesso = nullptr;
    QComboBox* cbxInstancias = nullptr;
    QComboBox* DBLookupComboBox6 = nullptr;
    QComboBox* cbxPsucesso = nullptr;
    QLineEdit* edtValorPCorrigido = nullptr;
};

} // namespace lavrix::folders
