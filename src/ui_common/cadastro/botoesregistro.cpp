#include "ui_common/cadastro/botoesregistro.h"

#include "platform/ui/handlerguard.h"

#include <QHBoxLayout>

namespace lavrix::ui_common {

QPushButton* botao(QWidget* parent, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, parent);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

QWidget* criaNavegador(QWidget* parent, db::RecordSet* rs, const QString& nome)
{
    auto* nav = new QWidget(parent);
    nav->setObjectName(nome);
    auto* l = new QHBoxLayout(nav);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    struct Passo {
        const char* nome;
        const char* texto;
        const char* dica;
        void (db::RecordSet::*acao)();
    };
    const Passo passos[] = {{"nbFirst", "|<", "Primeiro", &db::RecordSet::first},
                            {"nbPrior", "<", "Anterior", &db::RecordSet::prior},
                            {"nbNext", ">", "Próximo", &db::RecordSet::next},
                            {"nbLast", ">|", "Último", &db::RecordSet::last}};
    for (const Passo& p : passos) {
        QPushButton* b = botao(nav, p.nome, QString::fromLatin1(p.texto));
        b->setToolTip(QString::fromUtf8(p.dica));
        b->setFixedWidth(30);
        const auto acao = p.acao;
        ui::conecta(b, &QPushButton::clicked, nav, [rs, acao] {
            if (rs->isActive() && !rs->isEditing()) (rs->*acao)();
        });
        l->addWidget(b);
    }
    return nav;
}

void ajustaBotoes(const db::RecordSet& rs, const BotoesRegistro& b)
{
    const bool ativo = rs.isActive();
    const bool editando = rs.isEditing();
    const bool navegando = ativo && !editando;
    if (b.ok) b.ok->setEnabled(true);
    if (b.gravar) b.gravar->setEnabled(editando);
    if (b.cancela) b.cancela->setEnabled(editando);
    if (b.apagar) b.apagar->setEnabled(navegando);
    if (b.navegador) b.navegador->setEnabled(!editando);
    if (b.grade) b.grade->setEnabled(b.gradeSempre || ativo);
}

} // namespace lavrix::ui_common
