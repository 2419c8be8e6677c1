#pragma once
// "Gestão de Processos" (Mervot): the installation client's folders of a
// period with the customer's columns, delivered as a workbook, written by
// a worker over the rows already read, or as a printed preview.
#include "case_utilities/rules/gestaoprocesso.h"

#include <QDialog>
#include <atomic>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QThread;

namespace lavrix::case_utilities {

class TFrm_Rel_Excel_Gestao_Processo : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_Rel_Excel_Gestao_Processo(QWidget* parent = nullptr);
    ~TFrm_Rel_Excel_Gestao_Processo() override;

    void Btn_VisualizarClick();
    // Whether the worker is still writing a workbook.
    bool gerandoPlanilha() const;
    // Waits for the worker (tests and closing).
    void aguardaPlanilha();
    // The last workbook written (empty when none).
    QString ultimaPlanilha() const { return m_ultimaPlanilha; }

    QComboBox* Cb_FiltroData;
    QLineEdit* Msk_DataI;
    QLineEdit* Msk_DataF;
    QPushButton* Btn_Visualizar;
    QCheckBox* Chq_Export_Excel;
    QProgressBar* Gauge;
    QLabel* StatusBar1Panel0;
    QLabel* StatusBar1Panel1;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void status(const QString& texto);
    void geraPlanilha(std::shared_ptr<const ResultadoGestaoProcesso> r);
    void planilhaTerminada(const QString& path, const QString& falha);
    void visualiza(std::shared_ptr<const ResultadoGestaoProcesso> r);

    QThread* m_worker = nullptr;
    std::atomic_bool m_abortar{false};
    QString m_ultimaPlanilha;
};

} // namespace lavrix::case_utilities
