#pragma once
// The "Execuções" tab of the folder workflow designer: what applying the
// status changes in the folder (status, phase, sub-status, account, sector,
// unit, client status, pole, file status, sphere, rite, the responsible
// lawyer, partner and office) and in its lawsuits.
#include <QWidget>

class QComboBox;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::workflow {

class GrupoOpcoes;

class PainelExecucoesWorkflow : public QWidget {
    Q_OBJECT
public:
    // The lookups the boxes offer.
    struct Fontes {
        db::RecordSet* fases;
        db::RecordSet* subStatus;
        db::RecordSet* statusCliente;
        db::RecordSet* esferas;
        db::RecordSet* rito;
        db::RecordSet* advogados;
        db::RecordSet* socios;
        db::RecordSet* escritorios;
    };
    PainelExecucoesWorkflow(db::RecordSet* qryPadrao, const Fontes& fontes, QWidget* parent = nullptr);

    // The option of each lawyer page and its lawyer box.
    GrupoOpcoes* rgOpcaoResp;
    GrupoOpcoes* rgOpcaoSocio;
    GrupoOpcoes* rgOpcaoEscritorio;
    QComboBox* cbxAdvResp;
    QComboBox* cbxAdvSocio;
    QComboBox* cbxEscritorio;

private:
    QComboBox* listaEscritorios(QWidget* pai, const char* nome, const QString& campo);
    bool editando() const;

    db::RecordSet* qryPadrao;
    Fontes m_fontes;
};

} // namespace lavrix::workflow
