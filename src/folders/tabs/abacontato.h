#pragma once
// The inner tab "Contato" of the folder page: the people to contact about a
// case (rows of Rirod_ContatoPasta), each a registered other party ("OP" +
// its I_Cod) or a contact person of the folder's client ("CC" + its I_Cod),
// with the contact's role in the case. The contacts are chosen in
// TfrmBuscaContato; "Abrir cliente" and "Abrir outra parte" open the client
// registry on the folder's client and the other-party registry on the
// contact's name.
#include "platform/dataset/recordset.h"

#include <QHash>
#include <QObject>
#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::folders {

class ContextoPasta;

// The folder's contact list: every other party and client contact whose
// whole prefixed key is a contact of the folder ("OP12" never brings the
// client contact 12), with the columns the contact rows look up.
QString SqlContatosPasta();

class AbaContato : public QObject {
    Q_OBJECT
public:
    // Puts its controls on the folder tab's "Contato" page and registers its
    // loader branch and edit state.
    explicit AbaContato(ContextoPasta& tela, QObject* parent = nullptr);
    ~AbaContato() override;

    db::RecordSet& qryContatos() { return m_contatos; }
    db::RecordSet& qryContatosPasta() { return m_lista; }

    // The contact list of the folder, then its contacts.
    bool carrega(const QString& pasta);

    void btnInserirContatoClick();
    void btnGravarContatoClick();
    void btnCancelarContatoClick();
    void btnApagarContatoClick();
    void btnLocalizarContatoClick();
    void btnAbrirClienteClick();
    void btnAbrirOutraParteClick();


private:
    void monta(QWidget* pagina);
    void estado();
    void abreContatos(const QString& pasta);
    // The folder permission (with its message); false abandons the click.
    bool podeMovimentar() const;
    bool semNumero() const;
    bool pastaAberta() const;

    ContextoPasta& m_tela;
    db::RecordSet m_lista;
    db::RecordSet m_contatos;
    QString m_pasta;
    // Names of contacts chosen in the search and not in the list yet.
    QHash<QString, QString> m_nomesEscolhidos;

    QWidget* m_pagina = nullptr;
    ui_common::Grid* grdContatos = nullptr;
    QLineEdit* edtCodigoContato = nullptr;
    QLineEdit* edtNomeContato = nullptr;
    QPlainTextEdit* mmDescricaoContato = nullptr;
    QPushButton* btnInserirContato = nullptr;
    QPushButton* btnGravarContato = nullptr;
    QPushButton* btnCancelarContato = nullptr;
    QPushButton* btnApagarContato = nullptr;
    QPushButton* btnLocalizarContato = nullptr;
    QPushButton* btnAbrirCliente = nullptr;
    QPushButton* btnAbrirOutraParte = nullptr;
};

} // namespace lavrix::folders
