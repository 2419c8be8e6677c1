#pragma once
// "Providências/Ordens de Serviço": generates a service order for a folder
// (or one of its movements), sent straight to a correspondent or to the
// back office. Other screens open it by name and ask Prepara of its
// interface (or give the entry "Abre(<movement>;<folder>)").
#include "ui_common/telageraos.h"

#include <QDialog>
#include <QVariant>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace lavrix::agenda {

class TForm_GeraOS : public QDialog, public ui_common::TelaGeraOS {
    Q_OBJECT
public:
    explicit TForm_GeraOS(QWidget* parent = nullptr);

    // The folder checks of the opening (the movement's folder, or the folder
    // key alone); false when the dialog must not be shown.
    bool Prepara(int movimento, const QString& pasta) override;
    // Prepara, then the dialog modally.
    bool Abre(int movimento, const QString& pasta);

    // The correspondent list for the service type, box and order.
    void ListaCorrespondentes();
    // Controls by "Enviar O.S. para Back Office".
    void AjustaModo();
    // Whether "&Gerar" may run now.
    bool podeGerar() const;
    void AtualizaGerar();
    // The priority field left: false (after its message) when refused.
    bool SaiPrioridade();
    // "&Gerar": generates the order; the dialog closes in every case.
    void GerarClick();
    void CalculadoraClick();
    int ultimaOS() const { return m_ultimaOS; }

private:
    QString pasta_, uf_, comarca_;
    QVariant m_mov;
    int m_ultimaOS = 0;
    bool m_backOfficeParametro = false;

    QComboBox* cbTipoServico = nullptr;
    QToolButton* btnLimpaTipoServico = nullptr;
    QCheckBox* chkSomenteCorrespondentes = nullptr;
    QCheckBox* chkBackOffice = nullptr;
    QLabel* lblDono = nullptr;
    QComboBox* cbDono = nullptr;
    QLabel* lblSolicitante = nullptr;
    QComboBox* cbSolicitante = nullptr;
    QToolButton* btnLimpaSolicitante = nullptr;
    QComboBox* cbCorrespondente = nullptr;
    QToolButton* btnLimpaCorrespondente = nullptr;
    QGroupBox* gbOrdem = nullptr;
    QRadioButton* rbAlfabetica = nullptr;
    QRadioButton* rbMenorPreco = nullptr;
    QLineEdit* edPrioridade = nullptr;
    QCheckBox* chkDataInicio = nullptr;
    QGroupBox* gbDataInicio = nullptr;
    QLineEdit* edDataHora = nullptr;
    QLineEdit* edAvisar = nullptr;
    QToolButton* btnCalculadora = nullptr;
    QPlainTextEdit* mmObs = nullptr;
    QLabel* lblAvisoMervot = nullptr;
    QPushButton* btnGerar = nullptr;
    QPushButton* btnFechar = nullptr;
};

void registraGeraOS();

} // namespace lavrix::agenda
