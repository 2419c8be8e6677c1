#pragma once
// The agenda data module: the lookup lists the agenda screens share
// (lawyers, client groups, copy lawyers, movement codes, the two sub-status
// tables, courts and court divisions). One instance for the run, created
// with the main window's modules; its lists are read-only and opened on the
// program's connection when a screen first needs them, and opened again by
// ReabreConsultas ("Atualizar Arquivos").
#include "platform/dataset/recordset.h"

#include <QObject>
#include <QStringList>

namespace lavrix::agenda {

class TDM_Agenda : public QObject {
    Q_OBJECT
public:
    explicit TDM_Agenda(QObject* parent = nullptr);
    ~TDM_Agenda() override;

    // The program's module (nullptr before it exists).
    static TDM_Agenda* instancia();

    db::RecordSet* Tgrupos;
    db::RecordSet* TAdvogado_Copia;
    db::RecordSet* qryCodMovCompleto;
    db::RecordSet* TSubStatusPrazo;
    db::RecordSet* TSubStatus;
    db::RecordSet* TAdvogado;
    db::RecordSet* qryTribunal;
    db::RecordSet* qryvaras;

    // The lists in the module's order.
    QList<db::RecordSet*> listas() const;
    // Closes and opens again every list, in the module's order.
    void ReabreConsultas();
};

} // namespace lavrix::agenda
