#pragma once
// The object panel's classification pickers: the decision of the object
// (DBLookupComboBox21, the object's decisions when it has links), the object
// type (DBLookupComboBox57, the types of the object or of no object), the
// court (the courts of the folder's lawsuits, every court without one), the
// reason type and reason (DBLookupTipoMotivoObjeto, DBLookupMotivoObjeto;
// reasons of type 3 go with every type) with "Procurar Motivo", "Expandir
// Motivo" and "Limpar motivo", and the responsible co-litigant with its
// clear button. The pickers edit Decisao, codigo_tipo_objeto, Tribunal,
// OM_Id and ID_Comp_Litis of the object query; each list keeps every row so
// stored values keep their captions, and narrows while dropped down.
#include "platform/dataset/recordset.h"
#include "platform/db/database.h"

#include <QStringList>
#include <QWidget>

class QPushButton;

namespace lavrix::ui_common {
class ListaRestrita;
}

namespace lavrix::folders {

class PainelClassificacaoObjeto : public QWidget {
    Q_OBJECT
public:
    explicit PainelClassificacaoObjeto(db::Database db, QWidget* parent = nullptr);

    void vincula(db::RecordSet* objetos);
    // The folder (Codigo_Comp): its courts and co-litigants are read again.
    void definePasta(const QString& pasta);
    // Reopens the catalogue lists (when the tab shows).
    void abreListas();

    // What each picker offers when dropped down now (keys).
    QStringList decisoesOferecidas();
    QStringList tiposOferecidos();
    QStringList tribunaisOferecidos();
    QStringList tiposMotivoOferecidos();
    QStringList motivosOferecidos();
    QStringList responsaveisOferecidos();

    // The reason type shown (its OTM_Id; empty when none).
    QString tipoMotivo() const;
    void defineTipoMotivo(const QString& otmId);

    void SB_Procurar_MotivoClick();
    void SB_Expandir_MotivoObjetoClick();
    void DB_Limpar_MotivoClick();
    void DB_Limpar_ResposavelClick();
    // The provision history of the current object.
    void SpeedButton108Click();
    // A reason type chosen in its picker.
    void DBLookupTipoMotivoObjetoClick();

private:
    bool temLinha() const;
    void edita();
    void mostraTipoDoMotivo();
    QString texto(const char* campo) const;

    db::Database m_db;
    db::RecordSet* m_objetos = nullptr;
    QString m_pasta;
    db::RecordSet m_decisoes, m_tipos, m_tribunais, m_tiposMotivo, m_motivos, m_responsaveis;

    ui_common::ListaRestrita* m_decisao = nullptr;
    ui_common::ListaRestrita* m_tipo = nullptr;
    ui_common::ListaRestrita* m_tribunal = nullptr;
    ui_common::ListaRestrita* m_tipoMotivo = nullptr;
    ui_common::ListaRestrita* m_motivo = nullptr;
    ui_common::ListaRestrita* m_responsavel = nullptr;
    QPushButton* m_procurarMotivo = nullptr;
    QPushButton* m_expandirMotivo = nullptr;
    QPushButton* m_limparMotivo = nullptr;
    QPushButton* m_limparResponsavel = nullptr;
    QPushButton* SpeedButton108 = nullptr;
};

} // namespace lavrix::folders
