#pragma once
// The pages of the business-unit registry beyond its search and record
// fields, each bound to the unit record: the NFS-e sub-pages "Alíquotas e
// Sócios", "Outras Configurações", "Associar Tipo Lan x Serviço NFSe x
// CNAE" and "Integração Notazz", and the pages "Feriados" and "Setor de
// Custo". A panel handles what only touches its own controls and record
// set; the window connects what reaches the unit's lists, the certificate
// and the saves.
#include <QHash>
#include <QList>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::registries {

// Makes a credential edit (masked, unbound) for a column of the unit.
using CriaCampoSegredo = std::function<QLineEdit*(QWidget* pai, const QString& campo, const QString& nome)>;

class PainelAliquotasUnidade : public QWidget {
    Q_OBJECT
public:
    explicit PainelAliquotasUnidade(db::RecordSet* unidade, QWidget* parent = nullptr);
    // The foreign-client rates, unbound, shown from the record.
    void mostraAliquotasExterior();

    QList<QLineEdit*> edtsAliquotaExterior;

private:
    db::RecordSet* qry;
};

class PainelOutrasConfigUnidade : public QWidget {
    Q_OBJECT
public:
    PainelOutrasConfigUnidade(db::RecordSet* unidade, db::RecordSet* municipios, const CriaCampoSegredo& campoSegredo,
                              QWidget* parent = nullptr);
    // The logo file's picture, when the file exists.
    void mostraLogomarca();

    QCheckBox* chkUsarRpsAutomatico;
    QComboBox* cbMunicipio;
    QLineEdit* edtInscricaoM;
    QLineEdit* edtUltRps;
    QLineEdit* edtLogomarca;
    QLabel* imgLogomarca;
    QPushButton* btnLogomarca;
    QPushButton* btnApagaLogomarca;
    QLineEdit* edtPathXml;
    QPushButton* btnPathXml;
    QLineEdit* edtNumCertificado;
    QPushButton* btnCertificado;
    QPushButton* btnCertificadoLocal;
    QComboBox* cbTipoServico;
    QComboBox* cbCNAE;
    QComboBox* cbCTISS;
    QGroupBox* gbNaturezaPadrao;
    QGroupBox* gbNaturezaLista2;
    QGroupBox* gbNaturezaSP;
    QGroupBox* gbNaturezaDSF;
    QGroupBox* gbRegimePadrao;
    QGroupBox* gbRegimeDSF;
    QGroupBox* gbOptante;
    QGroupBox* gbOptanteSP;
    QGroupBox* gbIncentivoFiscal;
    QGroupBox* gbIncentivoCultural;
    QComboBox* cbRegimePadrao;
    QCheckBox* chkSociedadeProfSemIss;

private:
    db::RecordSet* qry;
};

class PainelAssocUnidade : public QWidget {
    Q_OBJECT
public:
    explicit PainelAssocUnidade(db::RecordSet* unidade, QWidget* parent = nullptr);

    db::RecordSet* qryAssoc;
    QTableView* gridAssoc;
    QLineEdit* edtAssocTipoLan;
    QPushButton* btnLocalizarTipoLan;
    QComboBox* cbAssocServico;
    QComboBox* cbAssocCNAE;
    QComboBox* cbAssocCTISS;
    QPushButton* btnInserirAssoc;
    QPushButton* btnGravarAssoc;
    QPushButton* btnCancelaAssoc;
    QPushButton* btnApagarAssoc;
};

class PainelNotazzUnidade : public QWidget {
    Q_OBJECT
public:
    PainelNotazzUnidade(db::RecordSet* unidade, const CriaCampoSegredo& campoSegredo, QWidget* parent = nullptr);

    QCheckBox* chkUsaNotazz;
    QCheckBox* chkUsaNFe;
    QLabel* lblApiKeyNotazz;
    QLabel* lblApiKeyNotazzHomolog;
};

class PainelFeriadosUnidade : public QWidget {
    Q_OBJECT
public:
    explicit PainelFeriadosUnidade(QWidget* parent = nullptr);

    db::RecordSet* qryFeriado;
    QTableView* gridFeriado;
    QDateEdit* edtDataFeriado;
    QPushButton* btnInserirFeriado;
    QPushButton* btnGravarFeriado;
    QPushButton* btnCancelarFeriado;
    QPushButton* btnApagarFeriado;
};

class PainelSetoresUnidade : public QWidget {
    Q_OBJECT
public:
    explicit PainelSetoresUnidade(QWidget* parent = nullptr);

    db::RecordSet* qrySetor;
    ui_common::Grid* gridSetor;
    QPushButton* btnVincularSetor;
    QPushButton* btnApagarSetor;
};

} // namespace lavrix::registries
