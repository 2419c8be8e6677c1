#include "registries/screens/painelcontroleadvogado.h"

#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "registries/screens/formularioadvogado.h"
#include "ui_common/listarestrita.h"
#include "ui_common/seletores.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace lavrix::registries {

using ::lavrix::text::s;
using namespace formulario;

PainelControleAdvogado::PainelControleAdvogado(db::RecordSet* advogado, const Listas& listas, bool multiplasMoedas,
                                               QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("tsControle"));
    auto* l = new QGridLayout(this);
    auto campo = [&](const char* nome, const QString& texto, const char* coluna, int linha, int col, int tag = 0) {
        QLineEdit* e = edit(this, nome, tag);
        db::bindEdit(e, advogado, QLatin1String(coluna));
        rotulo(l, this, texto, e, linha, col);
        return e;
    };
    cbStatus = new QComboBox(this);
    cbStatus->setObjectName(QStringLiteral("cbStatus"));
    cbStatus->addItems({QStringLiteral("Ativo"), QStringLiteral("Bloqueado"), QStringLiteral("Inativo"),
                        QStringLiteral("Prospect"), QStringLiteral("Fechado")});
    db::bindComboBox(cbStatus, advogado, QStringLiteral("Status"));
    rotulo(l, this, QStringLiteral("Status"), cbStatus, 0, 0);
    auto* tipo = new QComboBox(this);
    tipo->setObjectName(QStringLiteral("cbTipoFatur"));
    tipo->addItem(s("Salário"), 0);
    tipo->addItem(QStringLiteral("Valor Hora"), 1);
    tipo->addItem(QStringLiteral("% Hora"), 2);
    db::bindComboBox(tipo, advogado, QStringLiteral("TipoFatur"));
    rotulo(l, this, s("Remuneração"), tipo, 0, 2);
    campo("edtSalario", s("Salário"), "Salario", 1, 0, 545);
    campo("edtHora", s("Valor Básico da Hora"), "Hora", 1, 2, 545);
    campo("edtNumHora", s("Núm. de Horas Mensais"), "NumHora", 2, 0, 549);
    auto* carencia = new QComboBox(this);
    carencia->setObjectName(QStringLiteral("cbCarencia"));
    carencia->addItem(s("Não Participa"), 0);
    carencia->addItem(QStringLiteral("Sim Participa"), 1);
    db::bindComboBox(carencia, advogado, QStringLiteral("Carencia"));
    rotulo(l, this, s("Carência de Horas"), carencia, 2, 2);
    campo("edtDtEntrada", s("Data contratação"), "dt_entrada", 3, 0, 547);
    campo("edtDtSaida", s("Data saída:"), "dt_saida", 3, 2, 547);

    auto lookup = [&](const char* nome, const QString& texto, const char* coluna, db::RecordSet* fonte, int linha,
                      int col) {
        auto* c = new ui_common::ListaRestrita(this);
        c->setObjectName(QLatin1String(nome));
        db::bindLookupCombo(c, advogado, QLatin1String(coluna), fonte, QStringLiteral("Codigo"),
                            QStringLiteral("Descricao"));
        rotulo(l, this, texto, c, linha, col);
        auto* limpa = botaoLimpa(this, (QByteArray("btnLimpa") + coluna).constData());
        l->addWidget(limpa, linha, col + 2);
        const QString campoLimpo = QLatin1String(coluna);
        ui::conecta(limpa, &QPushButton::clicked, this, [this, campoLimpo] { emit limpaCampo(campoLimpo); });
        return c;
    };
    auto* unidade = lookup("cbUnidade", QStringLiteral("Unidade"), "Unidade", listas.unidades, 4, 0);
    unidade->setEnabled(core::session().allUnits);
    // Dropped down, the unit box offers only the active units the user's rule allows.
    ui_common::restringeUnidadesAtivas(unidade);
    lookup("cbSetor", QStringLiteral("Setor de Custo"), "Setor", listas.setores, 5, 0);
    lookup("cbGrupoAdv", QStringLiteral("Grupo"), "GrupoAdv", listas.grupos, 6, 0);

    edtBanco1 = campo("edtBanco1", QStringLiteral("Banco"), "Banco1", 7, 0);
    edtContaBancaria = campo("edtContaBancaria", s("Conta Bancária"), "ContaBancaria", 8, 0);
    auto* conta = botao(this, "btnContaBancaria", QStringLiteral("..."));
    conta->setFixedWidth(28);
    l->addWidget(conta, 8, 2);
    ui::conecta(conta, &QPushButton::clicked, this, [this] { emit escolheContaBancaria(); });
    const bool mostraConta = !multiplasMoedas;
    mostra(edtContaBancaria, mostraConta);
    conta->setVisible(mostraConta);
    edtBanco1->setMinimumWidth(multiplasMoedas ? 290 : 90);
    campo("edtDiaPg", s("Dia para pagamento da diligência"), "DiaPgDiligencia", 9, 0, 549);
    edtPeso = campo("edtPeso", QStringLiteral("Peso"), "peso", 9, 3, 549);
    campo("edtVT", QStringLiteral("VT"), "VT", 10, 0);
    campo("edtVR", QStringLiteral("VR"), "VR", 10, 3);
    campo("edtPrev", QStringLiteral("Prev/Seg/Ps "), "Prev_Seg_Ps", 11, 0);
    campo("edtCodContabil", QStringLiteral("Lucros a Distribuir"), "CodContabil", 12, 0);
    campo("edtCodContabilReemb", QStringLiteral("Adiantamentos a Reembolsar"), "CodContabil_Adiant_Reemb", 12, 3);
    campo("edtCodContabilLucro", QStringLiteral("Adiantamento de Lucros"), "CodContabil_Adiant_Lucro", 13, 0);

    auto* exibe = new QGroupBox(s("Exibição - Pastas / Prazo"), this);
    exibe->setObjectName(QStringLiteral("gbExibicao"));
    auto* le = new QVBoxLayout(exibe);
    const QList<std::pair<const char*, QString>> flags{
        {"VisualizarAdvPasta", s("Advogado (Responsável)")},
        {"VisualizarCorrespPasta", s("Escritório/Correspondente")},
        {"VisualizarAdvAgenda", QStringLiteral("Prazo Para")},
        {"VisualizarDelegaAgenda", s("Delegação")},
        {"RecebeOSBackOffice", QStringLiteral("Recebe O.S. de Back Office")}};
    for (const auto& [coluna, texto] : flags) {
        auto* c = new QCheckBox(texto, exibe);
        c->setObjectName(QStringLiteral("chk") + QLatin1String(coluna));
        db::bindCheckBox(c, advogado, QLatin1String(coluna));
        le->addWidget(c);
    }
    l->addWidget(exibe, 0, 5, 6, 2);

    auto* login = new QGroupBox(QStringLiteral("Acesso ao portal"), this);
    login->setObjectName(QStringLiteral("gbLogin"));
    auto* lg = new QGridLayout(login);
    edtLogin = edit(login, "edtLogin");
    db::bindEdit(edtLogin, advogado, QStringLiteral("Login"));
    edtSenhaLogin = edit(login, "edtSenhaLogin");
    edtSenhaLogin->setEchoMode(QLineEdit::Password);
    rotulo(lg, login, QStringLiteral("Login"), edtLogin, 0, 0);
    rotulo(lg, login, QStringLiteral("Senha"), edtSenhaLogin, 1, 0);
    // The stored digest is never shown: a typed text is a new password.
    connect(edtSenhaLogin, &QLineEdit::textEdited, this, [this, advogado] {
        ui::executa(this, [this, advogado] {
            if (!advogado->isEditing()) advogado->edit();
            emit senhaDigitada();
        });
    });
    l->addWidget(login, 6, 5, 3, 2);
    l->setRowStretch(14, 1);
}

} // namespace lavrix::registries
