#include "support/modelcheck.h"

#include <QtGlobal>

namespace lavrix::test {

namespace {

QStringList& found()
{
    static QStringList list;
    return list;
}

QtMessageHandler& previous()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (context.category && qstrcmp(context.category, "qt.modeltest") == 0) {
        if (type != QtDebugMsg && type != QtInfoMsg) found() << message;
        return;
    }
    if (previous()) previous()(type, context, message);
}

} // namespace

ModelCheck::ModelCheck(QAbstractItemModel* model)
{
    found().clear();
    previous() = qInstallMessageHandler(collect);
    m_tester = std::make_unique<QAbstractItemModelTester>(model, QAbstractItemModelTester::FailureReportingMode::Warning);
}

ModelCheck::~ModelCheck()
{
    m_tester.reset();
    qInstallMessageHandler(previous());
    previous() = nullptr;
}

QStringList ModelCheck::problems() const { return found(); }

} // namespace lavrix::test
